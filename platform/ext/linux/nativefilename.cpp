// Windows file names to native ones, and errno to the last error.
#include "nativefilename.h"

#include <cerrno>

#include "windows.h"
#include "winpath.h"

// A null name and one on a drive other than Z: both come out empty and fail; *native is
// overwritten either way.
bool NativeFileName(const char* fileName, std::string* native) {
  *native = fileName ? WinPathToNative(fileName) : std::string();
  if (!native->empty()) return true;
  SetLastError(ERROR_PATH_NOT_FOUND);
  return false;
}

// Call this right after the failure, before another call can change errno.
void SetLastErrorFromErrno() {
  switch (errno) {
    case ENOENT: SetLastError(ERROR_FILE_NOT_FOUND); break;
    case ENOTDIR: SetLastError(ERROR_PATH_NOT_FOUND); break;
    case EACCES:
    case EPERM: SetLastError(ERROR_ACCESS_DENIED); break;
    default: SetLastError(ERROR_INVALID_PARAMETER); break;
  }
}
