# cmake -DBUILD=<build dir> -DPREFIX=<empty temporary prefix> -DDESKTOP_FILE_VALIDATE=<tool>
#       -DUPDATE_MIME_DATABASE=<tool> -P install.cmake
#
# Installs the build into PREFIX and checks the layout: both programs, the manuals, the demo
# folder, the desktop entries (valid), the icon and the template type (a MIME package the
# database accepts); then the installed zuno is asked where its manual is and must name the one
# in PREFIX's data folder.
foreach(v BUILD PREFIX DESKTOP_FILE_VALIDATE UPDATE_MIME_DATABASE)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
file(MAKE_DIRECTORY "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
endif()

set(expected
  bin/zuno
  bin/relatorio
  "share/zuno/ZUNO 2017.pdf"
  share/zuno/relatorio.pdf
  share/zuno/ZUNOR.dll
  "share/zuno/demo/Rota demo.ROTA8"
  "share/zuno/demo/Modelos de Relatório/Relatório de vibração.docx"
  share/applications/zuno.desktop
  share/applications/relatorio.desktop
  share/icons/hicolor/scalable/apps/zuno.svg
  share/mime/packages/zuno.xml)
foreach(f IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/share/applications/zuno.desktop"
                        "${PREFIX}/share/applications/relatorio.desktop"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "installed desktop entries are not valid:\n${out}${err}")
endif()

execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${PREFIX}/share/mime"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS "${PREFIX}/share/mime/application/x-zuno-report-template.xml")
  message(FATAL_ERROR "the template type was not taken into the MIME database (${rc}):\n${out}${err}")
endif()
file(READ "${PREFIX}/share/mime/globs2" globs)
if(NOT globs MATCHES "application/x-zuno-report-template:\\*\\.fr3")
  message(FATAL_ERROR "the template type has no *.fr3 pattern:\n${globs}")
endif()

# The installed program, away from the build tree, finds the manual of its data folder, and
# answers from a terminal without a display.
unset(ENV{QT_QPA_PLATFORM})
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
execute_process(COMMAND "${PREFIX}/bin/zuno" --manual WORKING_DIRECTORY "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REAL_PATH "${PREFIX}/share/zuno/ZUNO 2017.pdf" manual)
if(NOT rc EQUAL 0 OR NOT out STREQUAL manual)
  message(FATAL_ERROR "installed zuno --manual gave (${rc}) '${out}' ${err}, expected '${manual}'")
endif()

file(REMOVE_RECURSE "${PREFIX}")
