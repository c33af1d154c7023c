# System packages (Debian); scripts/setup installs them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(LUA_LFS REQUIRED IMPORTED_TARGET lua5.1-filesystem)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
# Line editing for a person at a terminal (BSD licence); the Windows console edits lines itself.
if(NOT WIN32)
  pkg_check_modules(LIBEDIT REQUIRED IMPORTED_TARGET libedit)
endif()
find_package(Boost 1.81 REQUIRED)
find_package(GTest REQUIRED)
find_program(WINDRES NAMES llvm-windres-14 llvm-windres REQUIRED)
