# Strict warnings for our own targets only (not for the embedded resources' assembly).
function(wisp_warnings target)
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra;-Werror>")
endfunction()

# Plug-in code: hidden by default so that only the three exports leave Wisp.dll.
# Its sources and its users see the plug-in's tree; with BOUNDARY_ONLY (a
# library the host links too) its users see only the boundary.
function(wisp_plugin_library target)
  cmake_parse_arguments(library "BOUNDARY_ONLY" "" "" ${ARGN})
  add_library(${target} STATIC ${library_UNPARSED_ARGUMENTS})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(library_BOUNDARY_ONLY)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC wisp_boundary)
  else()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  endif()
  wisp_warnings(${target})
endfunction()

# One GoogleTest executable per test folder.
function(wisp_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  wisp_warnings(${name})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${WISP_BIN_DIR})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "WISP_BIN_DIR=${WISP_TEST_ROOT}${WISP_BIN_DIR}")
endfunction()
