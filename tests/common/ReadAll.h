// A file's whole content, read byte for byte.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Empty when the file cannot be read.
inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
