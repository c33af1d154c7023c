// A library loaded through the layer by its Windows path for one test.
#pragma once

#include <string>

#include "windows.h"
#include "winpath.h"

class LoadedLibrary {
public:
  explicit LoadedLibrary(const std::string& nativePath)
      : windowsPath(NativePathToWin(nativePath)), module(LoadLibraryA(windowsPath.c_str())) {}
  ~LoadedLibrary() {
    if (module) FreeLibrary(module);
  }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  std::string windowsPath;
  HMODULE module;
};
