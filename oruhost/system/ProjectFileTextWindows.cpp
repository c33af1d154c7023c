// A project file read with delete sharing. Moving a new file over the
// project holds it with delete access until the move is done; an open that
// does not share deletion (the C library's) is refused meanwhile, so a read
// beside another program's save would fail.
#include "oruhost/system/ProjectFileText.h"

#include <windows.h>

#include <system_error>

#include "oruhost/system/FilePath.h"

namespace {

bool Failed(std::string& reason) {
  reason = std::system_category().default_error_condition(static_cast<int>(GetLastError())).message();
  return false;
}

// A pipe would block the read, a character device (NUL, CON) never end it.
bool IsDiskFile(HANDLE file, std::string& reason) {
  switch (GetFileType(file)) {
  case FILE_TYPE_DISK: return true;
  case FILE_TYPE_PIPE: reason = "it is a pipe, not a regular file"; return false;
  case FILE_TYPE_CHAR: reason = "it is a character device, not a regular file"; return false;
  default: reason = "it is no regular file"; return false;
  }
}

bool ReadBounded(HANDLE file, std::size_t most, std::string& text, std::string& reason) {
  text.clear();
  char chunk[65536];
  DWORD got = 0;
  while (text.size() < most) {
    if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) return Failed(reason);
    if (got == 0) break;
    text.append(chunk, got);
  }
  if (text.size() > most) text.resize(most);
  return true;
}

}  // namespace

bool ReadProjectText(const std::string& path, std::size_t most, std::string& text, std::string& reason) {
  const HANDLE file = CreateFileW(FilePath(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return Failed(reason);
  const bool ok = IsDiskFile(file, reason) && ReadBounded(file, most, text, reason);
  CloseHandle(file);
  return ok;
}
