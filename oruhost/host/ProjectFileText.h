// The project file's bytes, read whole by the layer.
#pragma once

#include <cstddef>
#include <string>

// False, with the words for why, when the file cannot be read, is no regular
// file (a FIFO would block the read, a device never end it) or is larger
// than `most` bytes (it is then not read).
bool ReadProjectText(const std::string& path, std::size_t most, std::string& text, std::string& reason);
