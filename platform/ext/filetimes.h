// Layer extension: a file's access and modification times by Windows path.
#pragma once
#include "exportsbegin.h"

#include <cstdint>

// Nanoseconds since the epoch (1970-01-01 UTC).
struct FileTimes {
  std::int64_t access;
  std::int64_t modification;
};

// False, with the last error set, when the file cannot be reached.
bool ReadFileTimes(const char* fileName, FileTimes* times);
bool WriteFileTimes(const char* fileName, const FileTimes* times);
#include "exportsend.h"
