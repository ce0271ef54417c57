# Lays out the games as shipped: SOURCE plus the fonts and three.js of NODE_MODULES, in OUTPUT.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/Fonts.cmake")

file(REMOVE_RECURSE "${OUTPUT}")
file(COPY "${SOURCE}/" DESTINATION "${OUTPUT}")
vexlo_copy_fonts("${NODE_MODULES}" "${OUTPUT}/comum/fontes")

file(READ "${OUTPUT}/comum/live.js" feed_client)
string(REPLACE "RELAY_PADRAO = \"\"" "RELAY_PADRAO = \"${RELAY_URL}\"" feed_client "${feed_client}")
file(WRITE "${OUTPUT}/comum/live.js" "${feed_client}")

# A scene preview page may come before its game's page, and needs three.js all the same.
file(GLOB pages RELATIVE "${SOURCE}" "${SOURCE}/*/index.html" "${SOURCE}/*/teste-cena.html")
foreach(page IN LISTS pages)
  file(STRINGS "${SOURCE}/${page}" uses_three REGEX "vendor/three\\.min\\.js")
  if(uses_three)
    cmake_path(GET page PARENT_PATH game)
    file(COPY "${NODE_MODULES}/three/build/three.min.js" DESTINATION "${OUTPUT}/${game}/vendor")
    file(COPY_FILE "${NODE_MODULES}/three/LICENSE" "${OUTPUT}/${game}/vendor/three-LICENSE.txt")
  endif()
endforeach()
