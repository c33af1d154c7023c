// Code page conversions over MultiByteToWideChar and WideCharToMultiByte.
#include "oruhost/system/CodePages.h"

// Both directions call the system twice, first without a buffer to learn the length, then to fill
// one of that size. Lengths are passed explicitly, so NULs inside a text are converted like other
// characters; an empty text skips the calls, which reject a length of zero.
WideText ToWide(const std::string& text, UINT codePage) {
  const int length = static_cast<int>(text.size());
  const int wideLength = length == 0 ? 0 : MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
  if (wideLength <= 0) return {};
  WideText wide(static_cast<size_t>(wideLength), 0);
  if (MultiByteToWideChar(codePage, 0, text.data(), length, &wide[0], wideLength) != wideLength) return {};
  return wide;
}

std::string FromWide(const WideText& wide, UINT codePage, bool* lost) {
  BOOL usedDefault = FALSE;
  // UTF-8 takes no default character: asked for one, the system refuses the call.
  BOOL* defaultUsed = codePage == CP_UTF8 ? nullptr : &usedDefault;
  const int wideLength = static_cast<int>(wide.size());
  // This measuring call also reports a default character, so the filling call passes null for it.
  const int length =
      wideLength == 0 ? 0 : WideCharToMultiByte(codePage, 0, wide.data(), wideLength, nullptr, 0, nullptr, defaultUsed);
  std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
  if (length > 0 &&
      WideCharToMultiByte(codePage, 0, wide.data(), wideLength, &text[0], length, nullptr, nullptr) != length)
    text.clear();
  if (lost) *lost = usedDefault != FALSE;
  return text;
}
