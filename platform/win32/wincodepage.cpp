// Code-page conversion with iconv.
#include "wincodepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "winmodule.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "WCHAR text is handed to iconv as UTF-16LE");

namespace {

constexpr UINT kAnsiCodePage = CP_SHIFT_JIS;
constexpr char16_t kReplacementCharacter = 0xFFFD;  // for bad UTF-8
constexpr char16_t kKatakanaMiddleDot = 0x30FB;     // the system's default character for bad code page 932

// The iconv name of a code page, or null for one the layer does not know.
const char* CharsetOf(UINT codePage) {
  if (codePage == CP_ACP) codePage = kAnsiCodePage;
  switch (codePage) {
    case CP_UTF8: return "UTF-8";
    case CP_SHIFT_JIS: return "CP932";
    default: return nullptr;
  }
}

// The bytes of an unconvertible piece at `at`, of `left` in all.
using PieceSize = size_t (*)(const unsigned char* at, size_t left);

size_t OneByte(const unsigned char*, size_t) { return 1; }
size_t OneUnit(const unsigned char*, size_t left) { return left < 2 ? left : 2; }
// A lead byte takes the byte after it, whatever it is, as Windows does: so
// a 0x5C after an unassigned lead byte is no backslash.
size_t OneCharacter932(const unsigned char* at, size_t left) {
  return left >= 2 && IsDBCSLeadByteEx(CP_SHIFT_JIS, *at) ? 2 : 1;
}

// Converts the input; each piece that cannot be converted becomes
// `replacement`, and `replaced` is set.
bool Transcode(const char* to, const char* from, const char* input, size_t size, PieceSize pieceSize,
               const std::string& replacement, std::string* output, bool* replaced) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  char* in = const_cast<char*>(input);
  size_t inLeft = size;
  char chunk[256];
  while (inLeft > 0) {
    char* out = chunk;
    size_t outLeft = sizeof chunk;
    size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
    output->append(chunk, static_cast<size_t>(out - chunk));
    if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ or EINVAL: an unconvertible or cut-off piece.
    size_t skip = pieceSize(reinterpret_cast<const unsigned char*>(in), inLeft);
    in += skip;
    inLeft -= skip;
    output->append(replacement);
    *replaced = true;
  }
  iconv_close(cd);
  return true;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// WC_NO_BEST_FIT_CHARS: a character goes over only as a code that reads back
// as that character. iconv's CP932 also writes look-alikes (U+00A5 as 0x5C,
// U+2014 as 81 5C, which reads back as U+2015); Microsoft's table has no such
// code, so those become the replacement.
bool TranscodeWithoutBestFit(const char* charset, const char16_t* wide, size_t count, const std::string& replacement,
                             std::string* output, bool* replaced) {
  for (size_t at = 0; at < count;) {
    size_t units = IsHighSurrogate(wide[at]) && at + 1 < count && IsLowSurrogate(wide[at + 1]) ? 2 : 1;
    const char* character = reinterpret_cast<const char*>(wide + at);
    std::string bytes, back;
    bool unmapped = false, unread = false;
    if (!Transcode(charset, "UTF-16LE", character, units * 2, OneUnit, replacement, &bytes, &unmapped) ||
        !Transcode("UTF-16LE", charset, bytes.data(), bytes.size(), OneByte, "", &back, &unread))
      return false;
    if (unmapped || unread || back != std::string(character, units * 2)) {
      for (size_t unit = 0; unit < units; ++unit) output->append(replacement);  // one for each unit of a pair
      *replaced = true;
    } else {
      output->append(bytes);
    }
    at += units;
  }
  return true;
}

// The input length in units, counting the terminator when length is -1; -2 for a bad length.
template <class Unit>
int InputLength(const Unit* text, int length) {
  if (!text || length < -1 || length == 0) return -2;
  if (length >= 0) return length;
  int count = 0;
  while (text[count] != 0) ++count;
  return count + 1;
}

// Copies the result into the caller's buffer as the Win32 calls do: max 0
// asks for the size, a buffer too small fails.
template <class Unit>
int CopyOut(const Unit* result, size_t count, Unit* buffer, int max) {
  if (max == 0) return static_cast<int>(count);
  if (!buffer || static_cast<size_t>(max) < count) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(buffer, result, count * sizeof(Unit));
  return static_cast<int>(count);
}

}  // namespace

UINT GetACP() { return kAnsiCodePage; }

BOOL IsDBCSLeadByteEx(UINT codePage, BYTE testChar) {
  if (codePage == CP_ACP) codePage = kAnsiCodePage;
  if (codePage != CP_SHIFT_JIS) return FALSE;
  return (testChar >= 0x81 && testChar <= 0x9F) || (testChar >= 0xE0 && testChar <= 0xFC) ? TRUE : FALSE;
}

BOOL IsDBCSLeadByte(BYTE testChar) { return IsDBCSLeadByteEx(CP_ACP, testChar); }

int MultiByteToWideChar(UINT codePage, DWORD, const char* text, int length, WCHAR* wide, int wideMax) {
  const char* charset = CharsetOf(codePage);
  int count = InputLength(text, length);
  if (!charset || count < 0 || wideMax < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  char16_t bad = codePage == CP_UTF8 ? kReplacementCharacter : kKatakanaMiddleDot;
  std::string replacement(reinterpret_cast<const char*>(&bad), sizeof bad);
  std::string bytes;
  bool replaced = false;
  PieceSize pieceSize = codePage == CP_UTF8 ? OneByte : OneCharacter932;
  if (!Transcode("UTF-16LE", charset, text, static_cast<size_t>(count), pieceSize, replacement, &bytes, &replaced)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::u16string result(bytes.size() / 2, u'\0');
  std::memcpy(&result[0], bytes.data(), result.size() * 2);
  return CopyOut(result.data(), result.size(), wide, wideMax);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* wide, int length, char* text, int textMax,
                        const char* defaultChar, BOOL* usedDefaultChar) {
  const char* charset = CharsetOf(codePage);
  int count = InputLength(wide, length);
  bool utf8 = codePage == CP_UTF8;
  // UTF-8 maps every character: the default-character arguments must be null.
  if (!charset || count < 0 || textMax < 0 || (utf8 && (defaultChar || usedDefaultChar))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string replacement = utf8 ? "\xEF\xBF\xBD" : (defaultChar ? std::string(1, *defaultChar) : "?");
  std::string result;
  bool replaced = false;
  bool converted =
      utf8 || !(flags & WC_NO_BEST_FIT_CHARS)
          ? Transcode(charset, "UTF-16LE", reinterpret_cast<const char*>(wide), static_cast<size_t>(count) * 2, OneUnit,
                      replacement, &result, &replaced)
          : TranscodeWithoutBestFit(charset, wide, static_cast<size_t>(count), replacement, &result, &replaced);
  if (!converted) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (usedDefaultChar) *usedDefaultChar = replaced ? TRUE : FALSE;
  return CopyOut(result.data(), result.size(), text, textMax);
}
