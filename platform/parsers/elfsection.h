// One named section of an ELF file, read from the file itself.
#pragma once

#include <string>
#include <vector>

#include "wintypes.h"

// The contents of the section of the file at the native path; false when the
// file cannot be read, is no little-endian ELF file or has no such section.
bool ReadElfSection(const std::string& nativePath, const std::string& name, std::vector<BYTE>* contents);
