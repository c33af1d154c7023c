// Paths as the system resolves them, for telling whether two names are one file.
#pragma once

#include <filesystem>
#include <string>

// The text two names of one file share, and by whose prefixes at a separator
// (std::filesystem::path::preferred_separator) the directories above it are
// told: the full path, and on Windows in upper case as its file systems
// compare names. Empty for an empty path or one the system cannot resolve.
std::filesystem::path::string_type PathKey(const std::string& path);
