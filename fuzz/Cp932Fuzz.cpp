// UTF-8 to code page 932: the plug-in's conversion of the combo-box texts,
// and the layer's code-page calls with buffers of exactly the size they ask for.
#include <vector>

#include "FuzzSupport.h"
#include "support/Cp932Text.h"
#include "support/TextConversion.h"
#include "windows.h"

namespace {

bool IsTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

// Every lead byte is followed by its trail byte: no character is cut in two.
bool WholeCharacters(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsCp932LeadByte(static_cast<unsigned char>(text[i]))) continue;
    if (i + 1 == text.size() || !IsTrailByte(static_cast<unsigned char>(text[i + 1]))) return false;
    ++i;
  }
  return true;
}

bool IsAscii(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// MultiByteToWideChar into a buffer of the size it asked for.
std::vector<WCHAR> ToWide(UINT codePage, const std::string& text) {
  const int length = static_cast<int>(text.size());
  const int needed = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
  FUZZ_CHECK(needed >= 0);
  std::vector<WCHAR> wide(static_cast<size_t>(needed));
  if (needed > 0) FUZZ_CHECK(MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), needed) == needed);
  return wide;
}

std::string ToAnsi(UINT codePage, const std::vector<WCHAR>& wide) {
  const int length = static_cast<int>(wide.size());
  if (length == 0) return {};
  const int needed = WideCharToMultiByte(codePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  FUZZ_CHECK(needed > 0);
  std::vector<char> text(static_cast<size_t>(needed));
  FUZZ_CHECK(WideCharToMultiByte(codePage, 0, wide.data(), length, text.data(), needed, nullptr, nullptr) == needed);
  // One byte less is too small and writes nothing beyond it.
  if (needed > 1)
    FUZZ_CHECK(WideCharToMultiByte(codePage, 0, wide.data(), length, text.data(), needed - 1, nullptr, nullptr) == 0);
  return std::string(text.begin(), text.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InitTextConversion();
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string converted = Utf8ToCp932(input);
  FUZZ_CHECK(WholeCharacters(converted));
  if (IsAscii(input)) FUZZ_CHECK(converted == input);

  const std::string viaLayer = ToAnsi(CP_SHIFT_JIS, ToWide(CP_UTF8, input));
  FUZZ_CHECK(WholeCharacters(viaLayer));
  ToAnsi(CP_UTF8, ToWide(CP_SHIFT_JIS, input));
  return 0;
}
