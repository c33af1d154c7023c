// The part of CopyFileReplacing both builds share: the bytes read from an
// open source into a replacement of the destination, with the source's times.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "filereplace.h"

// Reads up to `size` bytes into `buffer` and sets `got` (0 at the end);
// false with the system's text in `reason`.
using ChunkReader = std::function<bool(char* buffer, std::size_t size, std::size_t& got, std::string& reason)>;

// Whether the two give the same bytes to their ends; false when a read fails.
bool SameBytes(const ChunkReader& one, const ChunkReader& other);

CopyResult CopyReplacing(const ChunkReader& read, const FileTimes& times, const std::string& to, std::string& reason);
