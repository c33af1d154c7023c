// The middleware's version header: the line that names the library version.
#pragma once

#include <cstdint>
#include <string>

// The first capture of the first line of the file at `headerPath` (a Windows
// path) that `pattern` matches whole. Empty when the file cannot be opened,
// no line matches, the capture took no part, or the pattern is not a valid
// expression or too complex to match.
std::string FindVersionText(const std::string& headerPath, const std::string& pattern);

// A hexadecimal version text whose bytes, from the highest, are major,
// minor and patch: major*100 + minor*10 + patch. The lowest byte is ignored.
uint32_t HeaderVersionNumber(const std::string& text);
