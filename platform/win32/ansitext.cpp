// UTF-16 resource texts in the ANSI code page.
#include "ansitext.h"

#include "wincodepage.h"

// Converts in two calls, one to measure and one to fill, then cuts at a character boundary.
std::string ToAnsiText(const char16_t* wide, size_t count, size_t maxBytes) {
  if (count == 0) return {};
  int units = static_cast<int>(count);
  int needed = WideCharToMultiByte(CP_ACP, 0, wide, units, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return {};
  std::string text(static_cast<size_t>(needed), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide, units, &text[0], needed, nullptr, nullptr);
  size_t length = 0;
  while (length < text.size()) {
    // Walks from the start because lead bytes mark the boundaries: two two-byte characters with
    // maxBytes 3 are cut to 2 bytes.
    size_t next = length + (IsDBCSLeadByte(static_cast<BYTE>(text[length])) ? 2 : 1);
    if (next > maxBytes || next > text.size()) break;
    length = next;
  }
  text.resize(length);
  return text;
}
