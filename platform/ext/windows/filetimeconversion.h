// FILETIME (100-nanosecond intervals since 1601) and nanoseconds since the epoch.
#pragma once
#include <cstdint>

#include "windows.h"

FILETIME FileTimeOfNanoseconds(std::int64_t nanoseconds);
std::int64_t NanosecondsOfFileTime(const FILETIME& time);
