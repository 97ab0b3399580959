# Shared build settings of every area library.

set(ZENTARA_QT_PCH
  <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QDate>
  <QtCore/QDateTime> <QtCore/QHash> <QtCore/QVector> <QtCore/QDebug>
  <vector> <string> <optional> <functional> <memory>)
set(ZENTARA_GUI_PCH ${ZENTARA_QT_PCH}
  <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLabel> <QtWidgets/QLineEdit>
  <QtWidgets/QPushButton> <QtWidgets/QComboBox> <QtWidgets/QTableView>
  <QtSql/QSqlDatabase> <QtSql/QSqlQuery> <QtSql/QSqlError> <QtSql/QSqlRecord>)

# One precompiled header of each kind, compiled once and shared by every
# library of that kind: each library compiling its own copy cost a clean
# build a few seconds and 150 MB per library. A library defines at least
# the Qt macros its header was compiled with (the GUI libraries all link
# core, which brings Widgets and Sql), so the compiler takes it.
foreach(kind qt gui)
  add_library(zentara_pch_${kind} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  set_target_properties(zentara_pch_${kind} PROPERTIES AUTOMOC OFF)
  target_compile_options(zentara_pch_${kind} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endforeach()
target_link_libraries(zentara_pch_qt PRIVATE Qt6::Core)
target_precompile_headers(zentara_pch_qt PRIVATE ${ZENTARA_QT_PCH})
target_link_libraries(zentara_pch_gui PRIVATE Qt6::Widgets Qt6::Sql)
target_precompile_headers(zentara_pch_gui PRIVATE ${ZENTARA_GUI_PCH})

# zentara_library(<name> [GUI] SOURCES ... LIBS ...)
function(zentara_library name)
  cmake_parse_arguments(ZL "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ZL_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ZL_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(ZL_GUI)
    target_precompile_headers(${name} REUSE_FROM zentara_pch_gui)
  else()
    target_precompile_headers(${name} REUSE_FROM zentara_pch_qt)
  endif()
endfunction()

# zentara_test(<name> SOURCES ... LIBS ...): one GoogleTest program; one CTest
# entry per source file, filtered to the suites that file defines.
# Test programs share one precompiled header so that adding a program stays cheap.
function(zentara_test name)
  cmake_parse_arguments(ZT "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ZT_SOURCES})
  target_link_libraries(${name} PRIVATE ztest ${ZT_LIBS})
  target_precompile_headers(${name} REUSE_FROM ztest_pch)
  # Unity batches put several files' anonymous-namespace fixtures in one unit.
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage ${ZENTARA_TEST_OPTIMISATION})
  foreach(src ${ZT_SOURCES})
    get_filename_component(base ${src} NAME_WE)
    string(REGEX REPLACE "Test$" "" base ${base})
    # The suites a file defines are read at configure time: editing the file
    # configures again, so a new suite is never left out.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
    file(STRINGS ${src} suite_lines REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\( *[A-Za-z0-9_]+")
    set(filters)
    foreach(line ${suite_lines})
      string(REGEX REPLACE "^[A-Z_]+\\( *([A-Za-z0-9_]+).*" "\\1" suite "${line}")
      list(APPEND filters "${suite}.*" "*/${suite}.*")
    endforeach()
    list(REMOVE_DUPLICATES filters)
    list(JOIN filters ":" filter)
    if(NOT filter)
      continue()
    endif()
    add_test(NAME ${name}_${base} COMMAND ${name} --gtest_color=no "--gtest_filter=${filter}")
    set_tests_properties(${name}_${base} PROPERTIES
      # The workstation's clock in the bank's zone, as a teller's is: the
      # screens compare the teller's date with the session's (the bank's)
      # date, which in the evening UTC is already tomorrow.
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Asia/Jakarta;ZENTARA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      TIMEOUT 900)
  endforeach()
  # The whole program as one entry, every suite of every file in one process:
  # a test that leans on rows another file's suites left (or took away)
  # fails here. Only run when asked for (`scripts/test -C Whole -L whole`;
  # GTEST_SHUFFLE=1 and GTEST_RANDOM_SEED=<n> shuffle it).
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no CONFIGURATIONS Whole)
  set_tests_properties(${name} PROPERTIES LABELS whole
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Asia/Jakarta;ZENTARA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TIMEOUT 5400)
endfunction()
