// Whether the test runs under Wine, whose Win32 differs from Windows' in
// places a test names.
#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

inline bool RunsUnderWine() {
#ifdef _WIN32
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
  return false;
#endif
}

// Why a copy onto an existing directory is not checked under Wine.
inline const char* const kWineDoesNotMerge =
    "Wine's SHFileOperationA honours FOF_MULTIDESTFILES only for more than one destination and otherwise copies "
    "the source into an existing destination directory";

// Why a copy into the source's own tree is not checked under Wine.
inline const char* const kWineCopiesIntoTheSource =
    "Wine's SHFileOperationA copies a directory into its own subtree and answers 0; Windows documents "
    "DE_DESTSUBTREE (0x76) for a destination inside the source, and DE_SAMEFILE (0x71) for the source itself";
