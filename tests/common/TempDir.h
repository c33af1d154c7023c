// A temporary directory for one test, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "winpath.h"

class TempDir {
public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wisp-test-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Native path of a file inside.
  std::string Native(const std::string& name) const { return path + "/" + name; }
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
