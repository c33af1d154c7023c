// Reading a whole file by its Windows path.
#pragma once

#include <string>

enum class FileReadResult { ok, cannotOpen, readError };

// The file's bytes; a directory, for one, opens but cannot be read.
FileReadResult ReadFileBytes(const std::string& winPath, std::string& bytes);
