// A project file read through a stream.
#include "oruhost/ProjectFileText.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "oruhost/FilePath.h"

bool ReadProjectText(const std::string& path, std::string& text, std::string& reason) {
  std::ifstream in(FilePath(path), std::ios::binary);
  if (!in) {
    reason = std::strerror(errno);
    return false;
  }
  // The stream's buffer throws on a failed read, with the system's error.
  try {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure& error) {
    reason = error.code().message();
    return false;
  }
  return true;
}
