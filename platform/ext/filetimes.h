// Layer extension: a file's access and modification times by Windows path.
#pragma once
#include "exportsbegin.h"

#include <cstdint>

#include "windows.h"

// Nanoseconds since the epoch (1970-01-01 UTC).
struct FileTimes {
  std::int64_t access;
  std::int64_t modification;
};
BOOL GetFileTimesA(const char* fileName, FileTimes* times);
BOOL SetFileTimesA(const char* fileName, const FileTimes* times);
#include "exportsend.h"
