// File services by Windows path.
#include "winfile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "fileidentity.h"
#include "filetimes.h"
#include "winmodule.h"
#include "winpath.h"

namespace {

constexpr int64_t kNanosecondsPerSecond = 1000000000;

// Sets the last error from errno after a failed system call.
void SetLastErrorFromErrno() {
  switch (errno) {
    case ENOENT:  SetLastError(ERROR_FILE_NOT_FOUND); break;
    case ENOTDIR: SetLastError(ERROR_PATH_NOT_FOUND); break;
    case EACCES:
    case EPERM:   SetLastError(ERROR_ACCESS_DENIED); break;
    default:      SetLastError(ERROR_INVALID_PARAMETER); break;
  }
}

// The native form of a Windows path; false (with the last error set) when there is none.
bool NativePath(const char* fileName, std::string* native) {
  *native = fileName ? WinPathToNative(fileName) : std::string();
  if (!native->empty()) return true;
  SetLastError(ERROR_PATH_NOT_FOUND);
  return false;
}

int64_t Nanoseconds(const timespec& time) {
  return static_cast<int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

timespec Timespec(int64_t nanoseconds) {
  int64_t seconds = nanoseconds / kNanosecondsPerSecond;
  int64_t rest = nanoseconds % kNanosecondsPerSecond;
  if (rest < 0) {
    rest += kNanosecondsPerSecond;
    --seconds;
  }
  timespec time{};
  time.tv_sec = static_cast<time_t>(seconds);
  time.tv_nsec = static_cast<long>(rest);
  return time;
}

}  // namespace

DWORD GetFileAttributesA(const char* fileName) {
  std::string native;
  if (!NativePath(fileName, &native)) return INVALID_FILE_ATTRIBUTES;
  struct stat status{};
  if (stat(native.c_str(), &status) != 0) {
    SetLastErrorFromErrno();
    return INVALID_FILE_ATTRIBUTES;
  }
  // A file is marked for archiving, as Windows marks each file written.
  return S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
}

BOOL GetFileTimesA(const char* fileName, FileTimes* times) {
  std::string native;
  if (!times) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!NativePath(fileName, &native)) return FALSE;
  struct stat status{};
  if (stat(native.c_str(), &status) != 0) {
    SetLastErrorFromErrno();
    return FALSE;
  }
  times->access = Nanoseconds(status.st_atim);
  times->modification = Nanoseconds(status.st_mtim);
  return TRUE;
}

BOOL SetFileTimesA(const char* fileName, const FileTimes* times) {
  std::string native;
  if (!times) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!NativePath(fileName, &native)) return FALSE;
  const timespec values[2] = {Timespec(times->access), Timespec(times->modification)};
  if (utimensat(AT_FDCWD, native.c_str(), values, 0) != 0) {
    SetLastErrorFromErrno();
    return FALSE;
  }
  return TRUE;
}

BOOL IsSameFileA(const char* first, const char* second) {
  std::string a, b;
  if (!NativePath(first, &a) || !NativePath(second, &b)) return FALSE;
  struct stat one{}, other{};
  if (stat(a.c_str(), &one) != 0 || stat(b.c_str(), &other) != 0) {
    SetLastErrorFromErrno();
    return FALSE;
  }
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}
