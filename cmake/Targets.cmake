include(GoogleTest)

# vexlo_library(<name> SOURCES <file>... [PUBLIC <lib>...] [PRIVATE <lib>...])
# Headers are included from the root of their program, VEXLO_INCLUDE_ROOT: "net/url.hpp".
function(vexlo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${VEXLO_INCLUDE_ROOT}")
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# vexlo_program(<name> SOURCES <file>... LINK <lib>... [FOLDER <folder inside dist/>])
function(vexlo_program name)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${VEXLO_DIST}/${ARG_FOLDER}")
endfunction()

# vexlo_test(<name> SOURCES <file>... LINK <lib>...)
function(vexlo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gmock GTest::gtest_main)
  # Optimising the tests' own code would take longer than running it.
  target_compile_options(${name} PRIVATE $<$<NOT:$<BOOL:${MSVC}>>:-O0>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
