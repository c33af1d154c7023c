# 32-bit Windows (PE32), cross-built on Debian with mingw-w64's i686 compilers (posix threads).
# The dependencies come from scripts/build-windows-deps, in $WISP_WIN32_DEPS (default
# build-win32/deps); test programs run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

if(DEFINED ENV{WISP_WIN32_DEPS})
  set(wisp_win32_deps $ENV{WISP_WIN32_DEPS})
else()
  get_filename_component(wisp_win32_deps ${CMAKE_CURRENT_LIST_DIR}/../build-win32/deps ABSOLUTE)
endif()

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32 ${wisp_win32_deps})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${wisp_win32_deps}/lib/pkgconfig)

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
