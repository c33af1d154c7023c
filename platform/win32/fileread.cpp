// Reading a whole file through a stream: a rename over it never stops a read.
#include "fileread.h"

#include <fstream>

WholeFileRead ReadWholeFile(const std::string& nativePath, std::string& bytes) {
  std::ifstream file(nativePath, std::ios::binary);
  if (!file.is_open()) return WholeFileRead::kNotOpened;
  bytes.clear();
  char chunk[4096];
  for (;;) {
    file.read(chunk, sizeof chunk);
    bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
    if (!file) break;
  }
  return file.bad() ? WholeFileRead::kReadFailed : WholeFileRead::kRead;
}
