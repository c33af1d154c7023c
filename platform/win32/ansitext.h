// UTF-16 resource texts handed out in the ANSI code page (932).
#pragma once

#include <cstddef>
#include <string>

// The text converted, cut to at most maxBytes bytes without splitting a
// two-byte character.
std::string ToAnsiText(const char16_t* wide, size_t count, size_t maxBytes);
