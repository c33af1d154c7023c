// Reading a whole file by its Windows path.
#include "support/FileBytes.h"

#include <fstream>

#include "windows.h"
#include "winpath.h"

namespace {

bool IsDirectory(const std::string& winPath) {
  const DWORD attributes = GetFileAttributesA(winPath.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

FileReadResult ReadFileBytes(const std::string& winPath, std::string& bytes) {
  // A directory does not open as a file on Windows; on Linux it would, then fail to read.
  if (IsDirectory(winPath)) return FileReadResult::cannotOpen;
  std::ifstream file(WinPathToNative(winPath), std::ios::binary);
  if (!file.is_open()) return FileReadResult::cannotOpen;
  bytes.clear();
  char chunk[4096];
  for (;;) {
    file.read(chunk, sizeof chunk);
    bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
    if (!file) break;
  }
  return file.bad() ? FileReadResult::readError : FileReadResult::ok;
}
