// The project file's bytes, read whole by the system's own means.
#pragma once

#include <string>

// False, with the C library's words for why, when the file cannot be read.
bool ReadProjectText(const std::string& path, std::string& text, std::string& reason);
