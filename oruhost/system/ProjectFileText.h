// The project file's bytes, read whole by the system's own means.
#pragma once

#include <cstddef>
#include <string>

// False, with the system's words for why, when the file cannot be read or is
// no regular file (a FIFO would block the read, a device never end it). At
// most `most` bytes are read: a longer file gives its first `most`.
bool ReadProjectText(const std::string& path, std::size_t most, std::string& text, std::string& reason);
