// Layer extension: reading a whole file by native path while another
// program may replace it.
#pragma once
#include "exportsbegin.h"

#include <string>

// kNotRegular: a FIFO, a device or a directory, refused before any read
// (a FIFO's read would wait for a writer, a device's never end).
enum class WholeFileRead { kRead, kNotOpened, kNotRegular, kReadFailed };

// The file's bytes. On Windows it is opened sharing deletion: a new file
// being moved over it is held with delete access until the move is done,
// and an open that shares no deletion is refused meanwhile.
WholeFileRead ReadWholeFile(const std::string& nativePath, std::string& bytes);
#include "exportsend.h"
