# Helpers shared by the layer folders and the test folders.

# ksw_layer(<name> [DEPS <targets>...])
# A static library made of every .cpp in the calling folder and its
# subfolders. Headers are included from the repository root
# ("netlyx/oid.h").
function(ksw_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# ksw_tests(<layer> [DEPS <targets>...])
# One GoogleTest executable per label folder under tests/<layer>/:
# unit/, interop/ and gui/ give <layer>_unit_tests and so on, each test
# carrying its folder's name as CTest label. Tests find the build's
# programs (kswsim, ksw7430) through KSW_BIN_DIR and their fixtures
# through KSW_SOURCE_DIR.
function(ksw_tests layer)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  string(REPLACE "/" "_" stem ${layer})
  foreach(label unit interop gui)
    set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${label})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
      continue()
    endif()
    file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(target ${stem}_${label}_tests)
    add_executable(${target} ${sources} ${support})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} testsupport GTest::gmock GTest::gtest_main)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    set(env "KSW_BIN_DIR=${CMAKE_BINARY_DIR}/bin;KSW_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    if(label STREQUAL gui)
      list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS ${label} ENVIRONMENT "${env}" TIMEOUT 300)
  endforeach()
endfunction()
