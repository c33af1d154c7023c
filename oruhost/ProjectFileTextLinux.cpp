// A project file read through a stream.
#include "oruhost/ProjectFileText.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "oruhost/FilePath.h"

bool ReadProjectText(const std::string& path, std::string& text, std::string& reason) {
  std::ifstream in(FilePath(path), std::ios::binary);
  if (!in) {
    reason = std::strerror(errno);
    return false;
  }
  std::ostringstream whole;
  // An empty file makes this insertion set the failbit of `whole` alone; str() still yields the
  // empty text, and the read counts as successful.
  whole << in.rdbuf();
  text = whole.str();
  return true;
}
