// File times by path on Linux, through stat and utimensat.
#include "filetimes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

#include "filetimeconversion.h"
#include "nativefilename.h"
#include "windows.h"

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

}  // namespace

std::int64_t NanosecondsOfTimespec(const timespec& time) {
  // The seconds are widened before the multiplication, so the product is 64-bit even where time_t
  // is narrower.
  return static_cast<std::int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

timespec TimespecOfNanoseconds(std::int64_t nanoseconds) {
  std::int64_t seconds = nanoseconds / kNanosecondsPerSecond;
  std::int64_t rest = nanoseconds % kNanosecondsPerSecond;
  // Division truncates toward zero, so a time before 1970 can leave a negative rest, while tv_nsec
  // must lie in 0 to 999999999. One second is borrowed: -1 splits into 0 and -1, then becomes
  // second -1 with 999999999 nanoseconds.
  if (rest < 0) {
    rest += kNanosecondsPerSecond;
    --seconds;
  }
  timespec time{};
  time.tv_sec = static_cast<time_t>(seconds);
  time.tv_nsec = static_cast<long>(rest);
  return time;
}

bool ReadFileTimes(const char* fileName, FileTimes* times) {
  std::string native;
  if (!times) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // NativeFileName has set the last error itself when it fails.
  if (!NativeFileName(fileName, &native)) return false;
  struct stat status {};
  if (stat(native.c_str(), &status) != 0) {
    SetLastErrorFromErrno();
    return false;
  }
  times->access = NanosecondsOfTimespec(status.st_atim);
  times->modification = NanosecondsOfTimespec(status.st_mtim);
  return true;
}

bool WriteFileTimes(const char* fileName, const FileTimes* times) {
  std::string native;
  if (!times) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  if (!NativeFileName(fileName, &native)) return false;
  // utimensat takes the access time first and the modification time second.
  const timespec values[2] = {TimespecOfNanoseconds(times->access), TimespecOfNanoseconds(times->modification)};
  // Flag 0 follows a symbolic link, so the times land on the same file that stat reads in
  // ReadFileTimes.
  if (utimensat(AT_FDCWD, native.c_str(), values, 0) != 0) {
    SetLastErrorFromErrno();
    return false;
  }
  return true;
}
