// timespec and nanoseconds since the epoch.
#pragma once
#include <time.h>

#include <cstdint>

std::int64_t NanosecondsOfTimespec(const timespec& time);
timespec TimespecOfNanoseconds(std::int64_t nanoseconds);
