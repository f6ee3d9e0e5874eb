# One precompiled header, shared by everything that has widgets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled STATIC ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE Qt6::Widgets)
set(precompiled_headers
  <algorithm> <array> <functional> <map> <memory> <optional> <span> <variant> <vector>
  <QApplication> <QCheckBox> <QComboBox> <QDir> <QGroupBox> <QLabel> <QLineEdit> <QListWidget>
  <QPainter> <QPlainTextEdit> <QPointer> <QPushButton> <QRadioButton> <QTableView> <QTimer>)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})

# lumivar_library(<folder> [NO_WIDGETS] [USES <library>...])
# Makes one library, named after the folder, of every source below src/<folder>.
function(lumivar_library folder)
  cmake_parse_arguments(ARG "NO_WIDGETS" "" "USES" ${ARGN})
  cmake_path(GET folder FILENAME name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES})
  if(NOT ARG_NO_WIDGETS)
    target_precompile_headers(${name} REUSE_FROM precompiled)
  endif()
endfunction()

# lumivar_resources(<target> <base folder> <pattern>...)
# Builds the matching files into the program, under ":/" and their path below the base folder.
function(lumivar_resources target base)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/${base}/ OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  qt_add_resources(${target} ${target}_${base} PREFIX / BASE ${PROJECT_SOURCE_DIR}/${base}
                   FILES ${files})
endfunction()
