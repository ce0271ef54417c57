# Copies the Latin subsets of our four typefaces, with their licences, from npm into a folder.
function(vexlo_copy_fonts node_modules folder)
  foreach(package IN ITEMS
      @fontsource-variable/big-shoulders-display @fontsource-variable/figtree
      @fontsource-variable/lexend @fontsource/lilita-one)
    cmake_path(GET package FILENAME family)
    file(GLOB faces "${node_modules}/${package}/files/*-latin*-normal.woff2")
    file(COPY ${faces} DESTINATION "${folder}")
    file(COPY_FILE "${node_modules}/${package}/LICENSE" "${folder}/${family}-LICENSE.txt"
      ONLY_IF_DIFFERENT)
  endforeach()
endfunction()
