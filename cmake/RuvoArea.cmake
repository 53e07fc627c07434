# One library per top-level area (platform, core, services, game, ...), built from every .cpp below
# that folder except tests (*Test.cpp), fuzz targets (*Fuzz.cpp) and benchmarks (*Bench.cpp).
# Tests of an area go into one binary, <area>_tests; each of its tests is one CTest entry.

set(RUVO_AREAS "" CACHE INTERNAL "")

if(RUVO_TESTS)
  include(GoogleTest)
endif()

# Precompiled headers (RUVO_PCH, off by default): the standard library headers nearly every file
# includes, and for test code GoogleTest and GoogleMock. Only headers that change with the toolchain
# go here: a project header in the set would rebuild every file of the target whenever it is touched.
# Code must still include what it uses; the fuzz preset never uses them and so checks that.
set(RUVO_PCH_STANDARD <algorithm> <atomic> <chrono> <cstdint> <functional> <map> <memory> <mutex>
    <optional> <span> <string> <string_view> <tuple> <unordered_map> <utility> <variant> <vector>)
function(ruvo_precompile target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  if(NOT RUVO_PCH)
    return()
  endif()
  set(headers ${RUVO_PCH_STANDARD})
  if(ARG_TESTS)
    list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Registers every test of a gtest binary as its own CTest entry, so that `ctest -R` picks single
# tests and `ctest -j` spreads them over the cores. The list is read when CTest runs (PRE_TEST), not
# after each link: a build never runs a sanitized binary just to list it.
#
# Every test is then its own process, so start-up cost counts once per test. A sanitized test binary
# is linked without position independence: as a PIE the loader applies millions of relocations to
# the sanitizers' per-check data at every start (0.30 s against 0.16 s for services_tests).
#
# LeakSanitizer reads cmake/lsan-window.supp in every entry: the X and display libraries under the window
# tests keep a few allocations for the life of the process, which are theirs, not leaks of ours.
set(RUVO_LSAN_OPTIONS "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan-window.supp:print_suppressions=0"
    CACHE INTERNAL "")
function(ruvo_register_tests target)
  if(RUVO_SANITIZE AND NOT RUVO_EXTRA_SANITIZER)
    target_link_options(${target} PRIVATE -no-pie)
  endif()
  gtest_discover_tests(${target}
    EXTRA_ARGS --gtest_color=no
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 LABELS ${target} ENVIRONMENT ${RUVO_LSAN_OPTIONS})
endfunction()

function(_ruvo_filter_only out)
  set(kept "")
  foreach(file IN LISTS ARGN)
    if(RUVO_ONLY STREQUAL "")
      list(APPEND kept ${file})
    else()
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${file})
      foreach(folder IN LISTS RUVO_ONLY)
        string(LENGTH "${folder}/" len)
        string(SUBSTRING "${rel}" 0 ${len} head)
        if(head STREQUAL "${folder}/")
          list(APPEND kept ${file})
          break()
        endif()
      endforeach()
    endif()
  endforeach()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# Puts the record-only sources among ARGN (a file of #include lines, namespaces, comments and
# RUVO_WIRE_DEFINE lines) into unity groups of at most RUVO_UNITY_RECORDS_BATCH files of one folder;
# every other source of the target is compiled on its own as before.
function(_ruvo_group_records target)
  set(group_count 0)
  set(in_group 0)
  set(group_dir "")
  foreach(file IN LISTS ARGN)
    file(READ ${file} text)
    if(NOT text MATCHES "RUVO_WIRE_DEFINE")
      continue()
    endif()
    string(REGEX REPLACE "#include \"[^\"\n]*\"" "" rest "${text}")
    string(REGEX REPLACE "RUVO_WIRE_DEFINE(_SUBTYPE)?\\([^)\n]*\\);" "" rest "${rest}")
    string(REGEX REPLACE "namespace [A-Za-z0-9_:]+ *{" "" rest "${rest}")
    string(REGEX REPLACE "//[^\n]*" "" rest "${rest}")
    string(REGEX REPLACE "[ \t\r\n}]" "" rest "${rest}")
    if(NOT rest STREQUAL "")
      continue()
    endif()
    get_filename_component(dir ${file} DIRECTORY)
    if(NOT dir STREQUAL group_dir OR in_group GREATER_EQUAL RUVO_UNITY_RECORDS_BATCH)
      math(EXPR group_count "${group_count} + 1")
      set(in_group 0)
      set(group_dir ${dir})
    endif()
    math(EXPR in_group "${in_group} + 1")
    set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP records_${group_count})
  endforeach()
  if(group_count GREATER 0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endif()
endfunction()

function(ruvo_area name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
  set(sources "")
  set(tests "")
  foreach(file IN LISTS all)
    if(file MATCHES "Test\\.cpp$")
      list(APPEND tests ${file})
    elseif(NOT file MATCHES "(Fuzz|Bench)\\.cpp$")
      list(APPEND sources ${file})
    endif()
  endforeach()
  _ruvo_filter_only(sources ${sources})
  _ruvo_filter_only(tests ${tests})

  if(sources)
    add_library(ruvo_${name} STATIC ${sources})
    target_link_libraries(ruvo_${name} PUBLIC ruvo_options ${ARG_DEPS})
    ruvo_precompile(ruvo_${name})
    if(RUVO_UNITY_RECORDS)
      _ruvo_group_records(ruvo_${name} ${sources})
    endif()
  else()
    add_library(ruvo_${name} INTERFACE)
    target_link_libraries(ruvo_${name} INTERFACE ruvo_options ${ARG_DEPS})
  endif()
  set(RUVO_AREAS ${RUVO_AREAS} ${name} CACHE INTERNAL "")
  set(RUVO_TESTS_${name} ${tests} CACHE INTERNAL "")
endfunction()

# Called once every area and the test support exist, so that a test binary can link them.
function(ruvo_area_tests)
  if(NOT RUVO_TESTS)
    return()
  endif()
  foreach(name IN LISTS RUVO_AREAS)
    set(tests ${RUVO_TESTS_${name}})
    if(NOT tests)
      continue()
    endif()
    if(NOT name STREQUAL "platform")
      list(APPEND tests ${PROJECT_SOURCE_DIR}/testing/core/TestLogging.cpp)
    endif()
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ruvo_${name} ruvo_testing GTest::gmock)
    ruvo_precompile(${name}_tests TESTS)
    ruvo_register_tests(${name}_tests)
  endforeach()
endfunction()

# A folder that needs more than globbing gives (generated sources, an extra library for its tests)
# keeps a Build.cmake beside its code; it is included once every area target exists, with
# RUVO_AREA_LIB and RUVO_AREA_TESTS naming its area's targets (the test target may not exist).
function(ruvo_folder_hooks)
  foreach(name IN LISTS RUVO_AREAS)
    file(GLOB_RECURSE hooks CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/Build.cmake)
    _ruvo_filter_only(hooks ${hooks})
    foreach(hook IN LISTS hooks)
      set(RUVO_AREA_LIB ruvo_${name})
      set(RUVO_AREA_TESTS ${name}_tests)
      get_filename_component(RUVO_FOLDER ${hook} DIRECTORY)
      include(${hook})
    endforeach()
  endforeach()
endfunction()
