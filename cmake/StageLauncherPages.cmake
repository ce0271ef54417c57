# Lays out the launcher's built-in pages in OUTPUT, from the folder WEB and the fonts of
# NODE_MODULES, and lists them for Qt's resource compiler in OUTPUT.qrc. A generated script tells
# the pages which games are shipped, and INVITE_HOST. PREVIEW gets links to the pages and to the
# shipped games in GAMES, so that the pages open their games when a browser is pointed at it.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/Fonts.cmake")

set(games "${WEB}/jogos_web")

file(REMOVE_RECURSE "${OUTPUT}")
file(GLOB pages "${WEB}/launcher/*")
file(COPY ${pages} "${games}/comum/fontes.css" DESTINATION "${OUTPUT}")
vexlo_copy_fonts("${NODE_MODULES}" "${OUTPUT}/fontes")

# The pages show the games' gift table, and suggest live titles with the tower battle's sides.
file(GLOB gifts "${games}/comum/presentes.js")
file(COPY ${gifts} DESTINATION "${OUTPUT}/jogos_web/comum")
file(GLOB presets "${games}/batalha/preset*")
file(COPY ${presets} DESTINATION "${OUTPUT}/jogos_web/batalha")

file(GLOB shipped RELATIVE "${games}" "${games}/*/index.html")
list(TRANSFORM shipped REPLACE "(.*)/index.html" "\"\\1\"")
list(JOIN shipped ", " shipped)
file(WRITE "${OUTPUT}/jogos-incluidos.js"
  "const JOGOS_INCLUIDOS = [${shipped}];\n"
  "const HOST_DO_CONVITE = \"${INVITE_HOST}\";\n")

file(GLOB_RECURSE files RELATIVE "${OUTPUT}" "${OUTPUT}/*")
list(TRANSFORM files REPLACE ".+" "<file alias=\"\\0\">${OUTPUT}/\\0</file>\n")
file(WRITE "${OUTPUT}.qrc" "<RCC><qresource prefix=\"/store\">\n" ${files} "</qresource></RCC>\n")

file(REMOVE_RECURSE "${PREVIEW}")
file(MAKE_DIRECTORY "${PREVIEW}")
file(GLOB entries RELATIVE "${OUTPUT}" "${OUTPUT}/*")
list(REMOVE_ITEM entries jogos_web)
cmake_path(RELATIVE_PATH OUTPUT BASE_DIRECTORY "${PREVIEW}" OUTPUT_VARIABLE pages)
foreach(entry IN LISTS entries)
  file(CREATE_LINK "${pages}/${entry}" "${PREVIEW}/${entry}" SYMBOLIC)
endforeach()
cmake_path(RELATIVE_PATH GAMES BASE_DIRECTORY "${PREVIEW}" OUTPUT_VARIABLE shipped_games)
file(CREATE_LINK "${shipped_games}" "${PREVIEW}/jogos_web" SYMBOLIC)
