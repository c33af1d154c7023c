# The fuzz build: everything instrumented for libFuzzer's coverage and built
# with AddressSanitizer and UndefinedBehaviorSanitizer.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "WISP_FUZZ needs clang (CC=clang-14 CXX=clang++-14)")
endif()
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-fsanitize=fuzzer-no-link,address,undefined;-fno-omit-frame-pointer;-fno-sanitize-recover=undefined>")
add_link_options(-fsanitize=address,undefined)
