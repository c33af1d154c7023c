// Texts in code page 932, the plug-in's code page whatever the system's, by
// characters: a lead byte and the byte after it are one character, so a trail
// byte is never taken for a character of its own (0x5C, the backslash, is the
// trail byte of 表 and ソ). The lead bytes are the platform's table for 932.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Whether `byte` begins a double-byte character.
bool IsCp932LeadByte(unsigned char byte);
// The bytes of the character at `at`, inside the text: 2 for a lead byte with
// a byte after it, else 1 (a lead byte at the end stands alone).
std::size_t Cp932CharacterLength(std::string_view text, std::size_t at);
// Where the character after the one at `at` begins.
std::size_t NextCp932Character(std::string_view text, std::size_t at);

// The positions of the single-byte character `c`, in order.
std::vector<std::size_t> FindCp932Characters(std::string_view text, char c);
// The position of the last `c`, or npos.
std::size_t FindLastCp932Character(std::string_view text, char c);
// The length of the longest beginning of at most maxBytes bytes that ends
// between two characters.
std::size_t Cp932CutLength(std::string_view text, std::size_t maxBytes);
