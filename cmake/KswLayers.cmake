# Helpers shared by the layer folders and the test folders.

# ksw_layer(<name> [DEPS <targets>...] [PRIVATE_DEPS <targets>...])
# A static library made of every .cpp in the calling folder and its
# subfolders (main.cpp, tools/ and modules/ excepted: a layer's modules are
# shared objects it loads at run time, built by its own CMakeLists.txt).
# Headers are included from the repository root ("netlyx/oid.h"). A layer
# without sources yet is an interface target, so the layers above it
# configure and link already.
function(ksw_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/tools/")
  list(FILTER sources EXCLUDE REGEX "/modules/")
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(NOT cpp)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KSW_PRODUCT_FLAGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# ksw_layer_module(<layer> <name> <source> LIBS <targets>...)
# A shared object <name>.so that the layer loads at run time, built beside
# the programs (every program made with the layer finds it there), exporting
# only what its source marks as exported.
function(ksw_layer_module layer name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_library(${name} MODULE ${source})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KSW_PRODUCT_FLAGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  add_dependencies(${layer} ${name})
endfunction()

# ksw_unchecked_copy(<target> <copy> [DEPS <targets>...])
# A static library <copy> of the sources of the layer <target>, compiled
# optimised and without sanitizers, over the given copies of its layers.
function(ksw_unchecked_copy target copy)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  get_target_property(sources ${target} SOURCES)
  add_library(${copy} STATIC ${sources})
  target_include_directories(${copy} PUBLIC ${CMAKE_SOURCE_DIR})
  ksw_unchecked(${copy})
  target_link_libraries(${copy} PUBLIC ${ARG_DEPS})
endfunction()

# ksw_unchecked(<target>)
# Compiles and links <target> optimised and without sanitizers.
function(ksw_unchecked target)
  target_compile_options(${target} PRIVATE -O2 -fno-sanitize=all)
  target_link_options(${target} PRIVATE -fno-sanitize=all)
endfunction()

# ksw_page_headers()
# The precompiled header the page groups share, made once by its own target
# with the page groups' flags.
function(ksw_page_headers)
  if(TARGET page_headers)
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/page_headers.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "")
  endif()
  add_library(page_headers OBJECT ${source})
  target_link_libraries(page_headers PUBLIC gui framework catalogue)
  target_precompile_headers(page_headers PRIVATE
    "${CMAKE_SOURCE_DIR}/catalogue/Catalogue.h"
    "${CMAKE_SOURCE_DIR}/framework/MxSNMPRequest2Edits.h"
    "${CMAKE_SOURCE_DIR}/framework/MxSNMPVarDef.h"
    "${CMAKE_SOURCE_DIR}/gui/PortListTableForm.h"
    "${CMAKE_SOURCE_DIR}/gui/ScalarSettingsForm.h"
    "${CMAKE_SOURCE_DIR}/vcl/Dialogs.h")
  # A precompiled header serves only files compiled with its own flags.
  target_compile_options(page_headers PRIVATE ${KSW_PRODUCT_FLAGS} $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endfunction()

# ksw_page_group(<Name>)
# The page group of the calling folder pages/<folder>/: the layer
# pages_<folder> over gui, framework and catalogue, registered with the
# main window through <Name>PageGroups() of pages/<folder>/<Name>Group.h.
function(ksw_page_group name)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  ksw_layer(pages_${folder} DEPS gui framework catalogue)
  # Parsing what nearly every page file includes is most of such a file's
  # unoptimised compile: every group reuses one precompiled header of it.
  # Optimised GCC builds go without: with it, GCC 12 reports its false
  # overflows of string concatenations in some page files. Clang takes it in
  # every build (the clang syntax pass, scripts/compile-alone --units).
  if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    ksw_page_headers()
    target_precompile_headers(pages_${folder} REUSE_FROM page_headers)
    # ccache needs the header named in the preprocessed text to cache them.
    target_compile_options(pages_${folder} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
  endif()
  set_property(GLOBAL APPEND PROPERTY KSW_PAGE_GROUPS "${folder}/${name}")
endfunction()

# ksw_page_tests()
# The tests of the page group of the calling folder tests/pages/<folder>/,
# which open their pages through the main window's menu.
function(ksw_page_tests)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  # The window tests of a group start kswsim through the page tests' agent.
  ksw_tests(pages/${folder} DEPS pages_${folder} app pageagent RUNS kswsim)
endfunction()

# ksw_test_code_flags(<target>)
# The tests' own code is compiled at -Og in optimised builds: it is most of
# what is compiled, and spends its time waiting on its agents and in the
# libraries it tests, which keep the build's optimisation. -Og compiles it
# about a fifth faster than -O1, as fast as -O0, and still runs the flow
# analysis behind GCC's warnings of values that may be used uninitialised.
# A build adds KSW_TEST_CODE_FLAGS to the tests' code alone.
# Every target of the tests' own code also reuses one precompiled header
# (ksw_test_headers).
function(ksw_test_code_flags target)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Og> ${KSW_TEST_CODE_FLAGS})
  ksw_test_headers()
  target_precompile_headers(${target} REUSE_FROM test_headers)
  # ccache needs the header named in the preprocessed text to cache them.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endfunction()

# ksw_test_headers()
# The precompiled header of the tests' own code, made once by its own
# target with the tests' flags: GoogleTest, the standard headers and the
# window-test headers nearly every test file includes. Parsing them again
# for each of some forty test programs and support libraries took about a
# twentieth of the processor time of either build, and a fifth of the clang
# syntax pass (scripts/compile-alone --units), which makes it first.
function(ksw_test_headers)
  if(TARGET test_headers)
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/test_headers.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "")
  endif()
  add_library(test_headers OBJECT ${source})
  target_include_directories(test_headers PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(test_headers PRIVATE GTest::gtest)
  target_precompile_headers(test_headers PRIVATE
    <algorithm> <chrono> <cstdint> <filesystem> <fstream> <functional> <map>
    <memory> <optional> <set> <sstream> <string> <utility> <vector>
    <gtest/gtest.h>
    "${CMAKE_SOURCE_DIR}/vcl/Testing.h"
    "${CMAKE_SOURCE_DIR}/framework/MxSNMPRequest2Edits.h"
    "${CMAKE_SOURCE_DIR}/gui/PageReadiness.h")
  target_compile_options(test_headers PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Og> ${KSW_TEST_CODE_FLAGS}
                         $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endfunction()

# Test files, relative to tests/, that a build leaves out: the sanitizer
# build does not compile the files whose every test its test preset would
# leave out.
set(KSW_TESTS_LEFT_OUT "" CACHE STRING "Test files (relative to tests/) that are not built")

# ksw_tests(<layer> [DEPS <targets>...] [RUNS <programs>...] [GUI_SHARDS <count>])
# One GoogleTest executable per label folder under tests/<layer>/:
# unit/, interop/ and gui/ give <layer>_unit_tests and so on, each test
# carrying its folder's name as CTest label. Sources directly in
# tests/<layer>/ are shared by that layer's executables: compiled once, as
# the library <layer>_test_support, and linked into each. Tests find the
# build's programs (kswsim, ksw7430) through KSW_BIN_DIR and their
# fixtures through KSW_SOURCE_DIR; the programs named by RUNS are built
# with the layer's test programs, so that a test program built on its own
# (--target) finds them. The gui/ executables start from the
# window test main (tests/support/gui/). With KSW_TEST_SHARDS each
# executable but the display one is a few CTest tests (GUI_SHARDS for the
# gui/ one) instead of one per test.
function(ksw_tests layer)
  cmake_parse_arguments(ARG "" "GUI_SHARDS" "DEPS;RUNS" ${ARGN})
  string(REPLACE "/" "_" stem ${layer})
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(common ${ARG_DEPS} testsupport GTest::gmock)
  if(support)
    add_library(${stem}_test_support OBJECT ${support})
    target_link_libraries(${stem}_test_support PUBLIC ${common})
    target_include_directories(${stem}_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    ksw_test_code_flags(${stem}_test_support)
    set(common ${stem}_test_support)
  endif()
  foreach(label unit interop gui display)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${label}/*.cpp)
    foreach(left_out IN LISTS KSW_TESTS_LEFT_OUT)
      list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/tests/${left_out})
    endforeach()
    if(NOT sources)
      continue()
    endif()
    set(target ${stem}_${label}_tests)
    add_executable(${target} ${sources})
    set(main GTest::gtest_main)
    if(label STREQUAL gui OR label STREQUAL display)
      set(main windowtestmain)
    endif()
    target_link_libraries(${target} PRIVATE ${common} ${main})
    if(ARG_RUNS)
      add_dependencies(${target} ${ARG_RUNS})
    endif()
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    ksw_test_code_flags(${target})
    set(env "KSW_BIN_DIR=${CMAKE_BINARY_DIR}/bin;KSW_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    set(display)
    if(label STREQUAL gui)
      list(APPEND env "QT_QPA_PLATFORM=offscreen")
    elseif(label STREQUAL display)
      # A real X server of the test's own, where key presses go through the
      # server to the window that has the focus.
      list(APPEND env "QT_QPA_PLATFORM=xcb")
      set(display ${CMAKE_SOURCE_DIR}/scripts/on-virtual-display)
    endif()
    # Discovered tests get the variables through `cmake -E env`: a list
    # given as the ENVIRONMENT property would be split apart by the test
    # discovery. Shares take them as their ENVIRONMENT, sparing a cmake
    # process beside each.
    if(label STREQUAL "display" OR NOT KSW_TEST_SHARDS)
      set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${display} ${CMAKE_COMMAND} -E env ${env})
    endif()
    # Listing the tests of a sanitizer build on a loaded machine can take
    # longer than the default five seconds.
    if(label STREQUAL "display")
      # The tests run on the two screens users have most, each test's name
      # starting with its screen's size; Tab takes the same way through a
      # window on either, so the every-window checks that every control is
      # within reach run on the smaller, where the windows larger than the
      # screen scroll, in the same opening of each window as its placement
      # check.
      # The every-window check of the largest menu takes half a minute on
      # an idle machine and five on a fifth of a core (the test program,
      # its X server and its window manager waiting their turns): the
      # limit catches a hang, not a slow machine.
      # Those checks are the longest single tests of the suite: the smaller
      # screen's tests start before every share (COST above the largest
      # share count), so that none of them is left to run alone at the end
      # of a run on few processors; the larger screen's, which only place
      # the windows, start after the gui programs' shares and before the
      # interop and unit ones.
      gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 120
        TEST_PREFIX 1024x768.
        TEST_FILTER -*.OpensInsideTheScreen/*
        PROPERTIES LABELS ${label} TIMEOUT 1200 COST 100 ENVIRONMENT KSW_SCREEN=1024x768)
      gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 120
        TEST_PREFIX 1280x1024.
        TEST_FILTER -*.OpensInsideTheScreenAndEveryControlIsReachable/*
        PROPERTIES LABELS ${label} TIMEOUT 1200 COST 5 ENVIRONMENT KSW_SCREEN=1280x1024)
    elseif(KSW_TEST_SHARDS)
      set(shards ${KSW_TEST_SHARDS_${label}})
      if(label STREQUAL gui AND ARG_GUI_SHARDS)
        set(shards ${ARG_GUI_SHARDS})
      endif()
      ksw_test_shards(${target} ${label} ${shards} "${env}")
    else()
      gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 120
        PROPERTIES LABELS ${label} TIMEOUT 300)
    endif()
  endforeach()
endfunction()

# ksw_test_shards(<target> <label> <count> <environment>)
# The test program as <count> CTest tests, each running every <count>th of
# its tests in one process (GoogleTest's sharding). Starting a test program
# (and, under the sanitizers, setting up their shadow memory and scanning for
# leaks at its end) costs more than most of its tests: a run of the whole
# suite starts a few processes per program instead of one per test.
set(KSW_TEST_SHARDS_unit 2)
set(KSW_TEST_SHARDS_interop 4)
set(KSW_TEST_SHARDS_gui 6)
function(ksw_test_shards target label count env)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(name ${target}/${number}of${count})
    add_test(NAME ${name} COMMAND ${target})
    # A share runs a few dozen tests, each of which ends in a few minutes
    # even on a loaded machine. The programs given the most shares take
    # longest: their shares start first.
    set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 2400 COST ${count}
      ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
