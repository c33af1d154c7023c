// Byte-wise work on texts in the ANSI code page (932) that never takes a
// trail byte of a double-byte character for a character of its own: 0x5C,
// the backslash, is the trail byte of 表 and ソ.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The positions of the single-byte character `c`, in order.
std::vector<std::size_t> FindAnsiCharacters(const std::string& text, char c);
// The position of the last `c`, or npos.
std::size_t FindLastAnsiCharacter(const std::string& text, char c);
// The length of the longest beginning of at most maxBytes bytes that ends
// between two characters.
std::size_t AnsiCutLength(const std::string& text, std::size_t maxBytes);
