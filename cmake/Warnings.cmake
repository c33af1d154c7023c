# Strict warnings for our own targets only (not for the embedded resources' assembly).
function(wisp_warnings target)
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra;-Werror>")
endfunction()

# Plug-in code: hidden by default so that only the three exports leave Wisp.dll.
function(wisp_plugin_library target)
  add_library(${target} STATIC ${ARGN})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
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
