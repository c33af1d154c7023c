// Reading a whole file by its Windows path.
#include "support/FileBytes.h"

#include <fstream>

#include "winpath.h"

FileReadResult ReadFileBytes(const std::string& winPath, std::string& bytes) {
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
