// File times by path on Windows, through GetFileTime and SetFileTime.
#include "filetimes.h"

#include "filetimeconversion.h"

namespace {

// 100-nanosecond intervals from 1601-01-01 to 1970-01-01.
const std::int64_t kEpochIntervals = 116444736000000000LL;

// FILE_FLAG_BACKUP_SEMANTICS lets CreateFileA open directories as well as files.
HANDLE OpenFile(const char* fileName, DWORD access) {
  return CreateFileA(fileName, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace

FILETIME FileTimeOfNanoseconds(std::int64_t nanoseconds) {
  // One second, 1000000000 ns, adds 10000000 intervals to the epoch's count. Anything below 100 ns
  // is dropped.
  const std::uint64_t intervals = static_cast<std::uint64_t>(kEpochIntervals + nanoseconds / 100);
  FILETIME result;
  result.dwLowDateTime = static_cast<DWORD>(intervals);
  result.dwHighDateTime = static_cast<DWORD>(intervals >> 32);
  return result;
}

std::int64_t NanosecondsOfFileTime(const FILETIME& time) {
  const std::uint64_t intervals = (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  // The subtraction is signed, so times before 1970 come out negative: 10 intervals before the
  // epoch give -1000 ns.
  return (static_cast<std::int64_t>(intervals) - kEpochIntervals) * 100;
}

bool ReadFileTimes(const char* fileName, FileTimes* times) {
  if (!times) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const HANDLE file = OpenFile(fileName, GENERIC_READ);
  if (file == INVALID_HANDLE_VALUE) return false;
  FILETIME access{}, modification{};
  const BOOL read = GetFileTime(file, nullptr, &access, &modification);
  CloseHandle(file);
  if (!read) return false;
  times->access = NanosecondsOfFileTime(access);
  times->modification = NanosecondsOfFileTime(modification);
  return true;
}

bool WriteFileTimes(const char* fileName, const FileTimes* times) {
  if (!times) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const HANDLE file = OpenFile(fileName, FILE_WRITE_ATTRIBUTES);
  if (file == INVALID_HANDLE_VALUE) return false;
  const FILETIME access = FileTimeOfNanoseconds(times->access);
  const FILETIME modification = FileTimeOfNanoseconds(times->modification);
  const BOOL written = SetFileTime(file, nullptr, &access, &modification);
  CloseHandle(file);
  return written != FALSE;
}
