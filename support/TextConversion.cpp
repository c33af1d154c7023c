// UTF-8 to UTF-16 by hand, then unit by unit through the system's code page 932.
#include "support/TextConversion.h"

#include <cstdint>
#include <vector>

#include "windows.h"

namespace {

// The code page 932 code of each UTF-16 unit (one byte, or lead and trail
// byte), looked up on first use.
const uint16_t kNotLookedUp = 0;
const uint16_t kNoMapping = 0xFFFF;

bool g_prepared = false;
std::vector<uint16_t> g_codes;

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

uint16_t LookUp(uint16_t unit) {
  const WCHAR wide = static_cast<WCHAR>(unit);
  char bytes[4];
  BOOL usedDefault = FALSE;
  int length = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes, sizeof bytes, nullptr, &usedDefault);
  if (usedDefault || length < 1 || length > 2) return kNoMapping;
  uint16_t code = static_cast<unsigned char>(bytes[0]);
  return length == 1 ? code : static_cast<uint16_t>(code << 8 | static_cast<unsigned char>(bytes[1]));
}

// The code page 932 bytes of one unit; false when it has no mapping.
bool MapUnit(uint16_t unit, std::string& out) {
  uint16_t& code = g_codes[unit];
  if (code == kNotLookedUp) code = LookUp(unit);
  if (code == kNoMapping) return false;
  if (code > 0xFF) out += static_cast<char>(code >> 8);
  out += static_cast<char>(code & 0xFF);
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
  g_codes.assign(0x10000, kNotLookedUp);
}

std::string Utf8ToCp932(const std::string& text) {
  InitTextConversion();
  std::string out;
  for (uint16_t unit : DecodeUtf8(text)) AppendUnit(unit, out);
  return out;
}
