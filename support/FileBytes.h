// Reading a whole file by its Windows path.
#pragma once

#include <string>

// notRegular: a FIFO or a device, which would block the read or never end it.
enum class FileReadResult { ok, cannotOpen, notRegular, readError };

// The file's bytes; a directory, for one, opens but cannot be read.
FileReadResult ReadFileBytes(const std::string& winPath, std::string& bytes);
