# Every target shares one precompiled header.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch.cpp CONTENT "")
add_library(pch OBJECT ${CMAKE_BINARY_DIR}/pch.cpp)
target_precompile_headers(pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
function(use_pch target)
  target_precompile_headers(${target} REUSE_FROM pch)
endfunction()

# A layer is a static library built from every source under src/<dir>.
# Sub-folders listed in EXCLUDE are left out (the SDL backend lives in its own target).
function(add_layer name dir)
  cmake_parse_arguments(L "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  foreach(ex IN LISTS L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "/src/${dir}/${ex}/")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    use_pch(${name})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()  # not written yet: stands for its dependencies
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# One test executable per folder of tests/, labelled with the folder's name.
function(add_test_folder label)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${label}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/helpers/")
  if(NOT srcs)
    return()
  endif()
  add_executable(${label}_tests ${srcs})
  use_pch(${label}_tests)
  target_include_directories(${label}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${label}_tests PRIVATE test_support ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${label}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  if(NOT label MATCHES "^(engine|foundation|server)$")
    add_dependencies(${label}_tests bundles)
  endif()
  gtest_discover_tests(${label}_tests
    PROPERTIES LABELS ${label} ENVIRONMENT LC_ALL=C.UTF-8  # the game follows the system language
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
