// Reading a whole file by its Windows path.
#include "support/FileBytes.h"

#include "fileread.h"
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
  switch (ReadWholeFile(WinPathToNative(winPath), bytes)) {
    case WholeFileRead::kRead: return FileReadResult::ok;
    case WholeFileRead::kNotOpened: return FileReadResult::cannotOpen;
    case WholeFileRead::kNotRegular: return FileReadResult::notRegular;
    default: return FileReadResult::readError;
  }
}
