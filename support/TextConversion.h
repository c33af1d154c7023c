// UTF-8 texts of the definition files to code page 932 for the windows.
#pragma once

#include <string>

// Prepares the conversion; only the first call in a process does anything.
void InitTextConversion();

// The same text in code page 932; what has no mapping becomes "?" (or nothing
// in the private use area).
std::string Utf8ToCp932(const std::string& text);
