// UTF-8 to UTF-16 by hand, then unit by unit through iconv to code page 932.
#include "support/TextConversion.h"

#include <iconv.h>

#include <cstdint>
#include <vector>

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// Closed when the library is unloaded, so a reloaded plug-in opens it anew.
struct Converter {
  ~Converter() {
    if (handle != kNoConverter) iconv_close(handle);
  }
  iconv_t handle = kNoConverter;
};

bool g_prepared = false;
Converter g_toCp932;

// Bytes of the sequence a lead byte starts; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC0) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF8) return 4;
  if (lead < 0xFC) return 5;
  if (lead < 0xFE) return 6;
  return 0;
}

// The lead byte's own bits for each sequence length.
const unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07, 0x03, 0x01};

void AppendCodePoint(uint32_t codePoint, std::vector<uint16_t>& units) {
  if (codePoint <= 0xFFFF) {
    units.push_back(static_cast<uint16_t>(codePoint));
  } else if (codePoint <= 0x10FFFF) {
    codePoint -= 0x10000;
    units.push_back(static_cast<uint16_t>(0xD800 + (codePoint >> 10)));
    units.push_back(static_cast<uint16_t>(0xDC00 + (codePoint & 0x3FF)));
  } else {
    units.push_back('?');
  }
}

// Continuation bytes are not checked and overlong forms pass; a sequence cut
// off by the end of the text is dropped.
std::vector<uint16_t> DecodeUtf8(const std::string& text) {
  std::vector<uint16_t> units;
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t length = SequenceLength(lead);
    if (length == 0) {
      units.push_back('?');
      ++i;
      continue;
    }
    if (text.size() - i < length) break;
    uint32_t codePoint = lead & kLeadMask[length];
    for (std::size_t k = 1; k < length; ++k)
      codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    AppendCodePoint(codePoint, units);
    i += length;
  }
  return units;
}

// The code page 932 bytes of one unit; false when it has no mapping.
bool MapUnit(uint16_t unit, std::string& out) {
  if (g_toCp932.handle == kNoConverter) return false;
  char in[2] = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  char bytes[8];
  char* inPtr = in;
  char* outPtr = bytes;
  std::size_t inLeft = sizeof in;
  std::size_t outLeft = sizeof bytes;
  std::size_t result = iconv(g_toCp932.handle, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv(g_toCp932.handle, nullptr, nullptr, nullptr, nullptr);
  if (result == static_cast<std::size_t>(-1) || inLeft != 0) return false;
  out.append(bytes, static_cast<std::size_t>(outPtr - bytes));
  return true;
}

void AppendUnit(uint16_t unit, std::string& out) {
  if (unit < 0x80) {
    out += static_cast<char>(unit);
    return;
  }
  bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
  if (!surrogate && MapUnit(unit, out)) return;
  bool privateUse = unit > 0xDFFF && unit < 0xF900;
  if (!privateUse) out += '?';
}

}  // namespace

void InitTextConversion() {
  if (g_prepared) return;
  g_prepared = true;
  g_toCp932.handle = iconv_open("CP932", "UTF-16LE");
}

std::string Utf8ToCp932(const std::string& text) {
  InitTextConversion();
  std::string out;
  for (uint16_t unit : DecodeUtf8(text)) AppendUnit(unit, out);
  return out;
}
