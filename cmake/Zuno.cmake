# Helpers shared by every folder of the project.

add_library(zuno_flags INTERFACE)
target_compile_options(zuno_flags INTERFACE -Wall -Wextra)
if(ZUNO_WERROR)
  target_compile_options(zuno_flags INTERFACE -Werror)
endif()
target_compile_definitions(zuno_flags INTERFACE QT_NO_DEPRECATED_WARNINGS)
if(ZUNO_SANITIZE)
  target_compile_options(zuno_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(zuno_flags INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(zuno_flags INTERFACE ${CMAKE_SOURCE_DIR})

set(ZUNO_CORE_LIBS "" CACHE INTERNAL "")
set(ZUNO_UI_LIBS "" CACHE INTERNAL "")

# zuno_subsystem(<name> CORE_DEPS <libs...> UI_DEPS <libs...> CORE_QT <Qt comps> UI_QT <Qt comps> CORE_EXTRA <libs> UI_EXTRA <libs>)
# Builds <name>_core from <name>/core/**.cpp (QtCore only, no widgets) and
# <name>_ui from <name>/ui/**.cpp. Every library exists even while its folder is empty.
function(zuno_subsystem name)
  cmake_parse_arguments(Z "" "" "CORE_DEPS;UI_DEPS;CORE_EXTRA;UI_EXTRA" ${ARGN})
  set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_stub.cpp")
  if(NOT EXISTS "${stub}")
    file(WRITE "${stub}" "// keeps the library non-empty\nnamespace { [[maybe_unused]] int zunoStub = 0; }\n")
  endif()

  file(GLOB_RECURSE core_src CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/core/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/core/*.h")
  add_library(${name}_core STATIC ${stub} ${core_src})
  target_link_libraries(${name}_core PUBLIC zuno_flags Qt6::Core Qt6::Network Qt6::SerialPort Qt6::Concurrent
                        nlohmann_json::nlohmann_json Eigen3::Eigen PkgConfig::CURL PkgConfig::XLSXWRITER PkgConfig::LIBARCHIVE
                        PkgConfig::UDEV ${MP3LAME_LIB} ${Z_CORE_DEPS} ${Z_CORE_EXTRA})
  set(ZUNO_CORE_LIBS ${ZUNO_CORE_LIBS} ${name}_core CACHE INTERNAL "")

  if(NOT ZUNO_ONLY_CORE AND NOT ZUNO_FUZZ)
    file(GLOB_RECURSE ui_src CONFIGURE_DEPENDS
         "${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h"
         "${CMAKE_CURRENT_SOURCE_DIR}/ui/*.qrc")
    add_library(${name}_ui STATIC ${stub} ${ui_src})
    target_link_libraries(${name}_ui PUBLIC ${name}_core ${Z_UI_DEPS} Qt6::Widgets Qt6::Gui Qt6::PrintSupport
                          Qt6::Multimedia Qt6::Svg QCustomPlotQt6::QCustomPlotQt6 PkgConfig::XCB ${Z_UI_EXTRA})
    set(ZUNO_UI_LIBS ${ZUNO_UI_LIBS} ${name}_ui CACHE INTERNAL "")
  endif()
endfunction()

# zuno_program(<name> <folder>) builds an executable from <folder>/*.cpp linked with every library.
function(zuno_program name folder)
  file(GLOB_RECURSE src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp"
       "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h" "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.qrc")
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
endfunction()

if(ZUNO_FUZZ)
  target_compile_options(zuno_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                                               -fno-sanitize-recover=undefined)
  target_link_options(zuno_flags INTERFACE -fsanitize=address,undefined)
endif()
