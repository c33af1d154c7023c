// Reading a whole file opened with every kind of sharing, deletion included.
#include "fileread.h"

#include <windows.h>

WholeFileRead ReadWholeFile(const std::string& nativePath, std::string& bytes) {
  const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const HANDLE file =
      CreateFileA(nativePath.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return WholeFileRead::kNotOpened;
  // Cleared only once the file is open: after kNotOpened the caller's old bytes remain, after
  // kReadFailed bytes holds what was read before the failure.
  bytes.clear();
  char chunk[65536];
  DWORD got = 0;
  // A successful read of 0 bytes is the end of the file.
  bool ok = true;
  while ((ok = ReadFile(file, chunk, sizeof chunk, &got, nullptr)) && got > 0) bytes.append(chunk, got);
  CloseHandle(file);
  return ok ? WholeFileRead::kRead : WholeFileRead::kReadFailed;
}
