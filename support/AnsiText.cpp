// Byte-wise work on texts in the ANSI code page.
#include "support/AnsiText.h"

#include "windows.h"

namespace {

// The length in bytes of the character at `at`; a lead byte at the end stands alone.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
  return IsDBCSLeadByte(static_cast<BYTE>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

}  // namespace

std::vector<std::size_t> FindAnsiCharacters(const std::string& text, char c) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < text.size(); i += CharacterLength(text, i))
    if (text[i] == c) found.push_back(i);
  return found;
}

std::size_t FindLastAnsiCharacter(const std::string& text, char c) {
  std::vector<std::size_t> found = FindAnsiCharacters(text, c);
  return found.empty() ? std::string::npos : found.back();
}

std::size_t AnsiCutLength(const std::string& text, std::size_t maxBytes) {
  std::size_t length = 0;
  while (length < text.size()) {
    std::size_t next = length + CharacterLength(text, length);
    if (next > maxBytes) break;
    length = next;
  }
  return length;
}
