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

# Precompiled headers (ZUNO_PCH=ON): the Qt and standard headers that most files of a layer
# include, parsed once per library instead of once per file. Each library builds its own (the
# macros Qt's targets define differ from library to library, and a header precompiled under
# other macros would be refused); the test programs of one kind share one (tests/CMakeLists.txt).
# Off by default: with nlohmann-json and QCustomPlot inside, GCC's precompiled header is 160 to
# 350 MB, and loading it made a small file cost more processor time than parsing its own
# includes (a widget file of platform/ui 13.6 s against 6.5 s at -O3).
option(ZUNO_PCH "Precompile the common Qt and standard headers" OFF)
set(ZUNO_PCH_CORE
    <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <limits> <map> <memory> <optional>
    <set> <string> <string_view> <utility> <vector>
    <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QLocale>
    <QObject> <QRegularExpression> <QSet> <QString> <QStringList> <QTimer> <QVariant>
    <nlohmann/json.hpp>)
set(ZUNO_PCH_UI ${ZUNO_PCH_CORE}
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QEvent> <QHBoxLayout> <QHeaderView> <QLabel>
    <QLineEdit> <QMenu> <QMessageBox> <QPainter> <QPointer> <QPushButton> <QSignalBlocker> <QSpinBox>
    <QTabWidget> <QTableWidget> <QToolBar> <QToolButton> <QVBoxLayout> <QWidget>
    <qcustomplot.h>)
set(ZUNO_PCH_CORE "${ZUNO_PCH_CORE}" CACHE INTERNAL "")
set(ZUNO_PCH_UI "${ZUNO_PCH_UI}" CACHE INTERNAL "")

# The test programs of one kind share one precompiled header (tests/CMakeLists.txt): it is built
# once for the hundred-odd programs, not once per library. It leaves out nlohmann-json and
# QCustomPlot, which most test files do not include: loading them would cost those files more
# than it saves the others.
option(ZUNO_TEST_PCH "Precompile the common headers of the test programs" OFF)
set(pch_lean ${ZUNO_PCH_UI})
list(REMOVE_ITEM pch_lean <nlohmann/json.hpp> <qcustomplot.h>)
set(ZUNO_PCH_UI_TEST ${pch_lean} <QtTest> <QSignalSpy> <QTemporaryDir> CACHE INTERNAL "")
set(pch_lean ${ZUNO_PCH_CORE})
list(REMOVE_ITEM pch_lean <nlohmann/json.hpp>)
set(ZUNO_PCH_GTEST ${pch_lean} <gtest/gtest.h> <QTemporaryDir> CACHE INTERNAL "")

# clang stamps a precompiled header with the time of its inputs; without the stamp ccache can
# reuse one it compiled earlier.
if((ZUNO_PCH OR ZUNO_TEST_PCH) AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(zuno_flags INTERFACE "SHELL:-Xclang -fno-pch-timestamp")
endif()

# zuno_pch(<target> <sources> <header list>) precompiles the headers for <target> when ZUNO_PCH
# is on and the target has at least four sources: below that, compiling the header costs about
# what it saves.
function(zuno_pch target sources)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(ZUNO_PCH AND count GREATER_EQUAL 4)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# zuno_subsystem(<name> CORE_DEPS <libs...> UI_DEPS <libs...> CORE_EXTRA <libs> UI_EXTRA <libs>)
# Builds <name>_core from <name>/core/**.cpp (QtCore only, no widgets) and
# <name>_ui from <name>/ui/**.cpp. Every library exists even while its folder is empty.
# A library links Qt Core (core) or Qt Widgets (ui), the libraries below it (*_DEPS) and the
# packages its own files include (*_EXTRA: PUBLIC when one of its headers includes them, PRIVATE
# otherwise; a static library still hands its PRIVATE libraries on to whatever links it).
function(zuno_subsystem name)
  cmake_parse_arguments(Z "" "" "CORE_DEPS;UI_DEPS;CORE_EXTRA;UI_EXTRA" ${ARGN})
  set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_stub.cpp")
  if(NOT EXISTS "${stub}")
    file(WRITE "${stub}" "// keeps the library non-empty\nnamespace { [[maybe_unused]] int zunoStub = 0; }\n")
  endif()

  file(GLOB_RECURSE core_src CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/core/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/core/*.h")
  add_library(${name}_core STATIC ${stub} ${core_src})
  target_link_libraries(${name}_core PUBLIC zuno_flags Qt6::Core ${Z_CORE_DEPS} ${Z_CORE_EXTRA})
  zuno_pch(${name}_core "${core_src}" ${ZUNO_PCH_CORE})
  set(ZUNO_CORE_LIBS ${ZUNO_CORE_LIBS} ${name}_core CACHE INTERNAL "")

  if(NOT ZUNO_ONLY_CORE AND NOT ZUNO_FUZZ)
    file(GLOB_RECURSE ui_src CONFIGURE_DEPENDS
         "${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h"
         "${CMAKE_CURRENT_SOURCE_DIR}/ui/*.qrc")
    add_library(${name}_ui STATIC ${stub} ${ui_src})
    target_link_libraries(${name}_ui PUBLIC ${name}_core Qt6::Widgets Qt6::Gui ${Z_UI_DEPS} ${Z_UI_EXTRA})
    zuno_pch(${name}_ui "${ui_src}" ${ZUNO_PCH_UI})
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
