// A temporary directory for one test, removed with everything in it.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "winpath.h"

class TempDir {
public:
  // A new directory of its own under the system's temporary directory
  // (empty path when none could be made).
  TempDir() {
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100 && path.empty(); ++attempt) {
      const std::filesystem::path candidate = base / ("wisp-test-" + std::to_string(random()));
      std::error_code error;
      if (std::filesystem::create_directory(candidate, error)) path = candidate.string();
    }
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Native path of a file inside (name's '/' becomes the system's separator).
  std::string Native(const std::string& name) const {
    return (std::filesystem::path(path) / name).make_preferred().string();
  }
  // The same in Windows form, as the plug-in takes paths.
  std::string Win(const std::string& name) const { return NativePathToWin(Native(name)); }

  // Writes a file (creating its directories) and answers its native path.
  std::string Write(const std::string& name, const std::string& content) const {
    std::filesystem::path file = Native(name);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
  }

  std::string path;
};
