// Reading a whole file opened with every kind of sharing, deletion included.
#include "fileread.h"

#include <windows.h>

namespace {

WholeFileRead ReadAll(HANDLE file, std::string& bytes) {
  // A pipe would block the read, a character device (NUL, CON) never end it.
  if (GetFileType(file) != FILE_TYPE_DISK) return WholeFileRead::kNotRegular;
  bytes.clear();
  char chunk[65536];
  DWORD got = 0;
  for (;;) {
    if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) return WholeFileRead::kReadFailed;
    if (got == 0) return WholeFileRead::kRead;
    bytes.append(chunk, got);
  }
}

}  // namespace

WholeFileRead ReadWholeFile(const std::string& nativePath, std::string& bytes) {
  const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const HANDLE file =
      CreateFileA(nativePath.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return WholeFileRead::kNotOpened;
  const WholeFileRead result = ReadAll(file, bytes);
  CloseHandle(file);
  return result;
}
