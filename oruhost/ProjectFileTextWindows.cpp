// A project file read with delete sharing. Moving a new file over the
// project holds it with delete access until the move is done; an open that
// does not share deletion (the C library's) is refused meanwhile, so a read
// beside another program's save would fail.
#include "oruhost/ProjectFileText.h"

#include <windows.h>

#include <system_error>

#include "oruhost/FilePath.h"

namespace {

bool Failed(std::string& reason) {
  reason = std::system_category().default_error_condition(static_cast<int>(GetLastError())).message();
  return false;
}

}  // namespace

bool ReadProjectText(const std::string& path, std::string& text, std::string& reason) {
  const HANDLE file = CreateFileW(FilePath(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return Failed(reason);
  text.clear();
  char chunk[65536];
  DWORD got = 0;
  bool ok = true;
  while ((ok = ReadFile(file, chunk, sizeof chunk, &got, nullptr)) && got > 0)
    text.append(chunk, got);
  if (!ok)
    Failed(reason);
  CloseHandle(file);
  return ok;
}
