// One file by two paths on Windows: its volume and file index.
#include "fileidentity.h"

#include <windows.h>

namespace {

bool Identify(const char* fileName, BY_HANDLE_FILE_INFORMATION* information) {
  const HANDLE file = CreateFileA(fileName, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const BOOL got = GetFileInformationByHandle(file, information);
  CloseHandle(file);
  return got != FALSE;
}

}  // namespace

bool IsSameFile(const char* first, const char* second) {
  BY_HANDLE_FILE_INFORMATION a{}, b{};
  if (!first || !second || !Identify(first, &a) || !Identify(second, &b)) return false;
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}
