// Texts in code page 932, by characters.
#include "support/Cp932Text.h"

#include "windows.h"

namespace {

// Searches and cuts walk forward from the first byte, one character at a time, because a byte seen
// alone does not tell whether it is a trail byte.
const UINT kCodePage932 = 932;

}  // namespace

bool IsCp932LeadByte(unsigned char byte) { return IsDBCSLeadByteEx(kCodePage932, byte) != FALSE; }

std::size_t Cp932CharacterLength(std::string_view text, std::size_t at) {
  return IsCp932LeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

std::size_t NextCp932Character(std::string_view text, std::size_t at) { return at + Cp932CharacterLength(text, at); }

std::vector<std::size_t> FindCp932Characters(std::string_view text, char c) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < text.size(); i = NextCp932Character(text, i))
    if (text[i] == c) found.push_back(i);
  return found;
}

std::size_t FindLastCp932Character(std::string_view text, char c) {
  std::vector<std::size_t> found = FindCp932Characters(text, c);
  // back() is undefined on an empty vector, so a text without `c` must be answered first.
  return found.empty() ? std::string_view::npos : found.back();
}

std::size_t Cp932CutLength(std::string_view text, std::size_t maxBytes) {
  std::size_t length = 0;
  while (length < text.size()) {
    std::size_t next = NextCp932Character(text, length);
    // With maxBytes 2, "a表" gives 1: after "a" the next end would be 3, and stopping at 2 would
    // split 表.
    if (next > maxBytes) break;
    length = next;
  }
  return length;
}
