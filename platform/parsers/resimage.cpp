// The standard .res image.
#include "resimage.h"

#include <cstring>

namespace {

// Splits a .res image into entries and looks them up by type, name and language. ParseResImage
// calls ParseResEntry again and again, each call giving the position for the next; ParseResEntry
// reads type and name through ParseResName and records where the data lies instead of copying it.
// An entry's offset therefore has meaning only together with the bytes it was parsed from. For a
// lookup, ResNameFromA turns the caller's argument into the same ResName form, and FindResEntry
// compares the two with SameResName.
constexpr WORD kOrdinalMark = 0xFFFF;
constexpr size_t kEntryTail = 16;  // data version, flags, language, version, characteristics

WORD ReadWord(const BYTE* data, size_t pos) {
  WORD value;
  std::memcpy(&value, data + pos, sizeof value);
  return value;
}

DWORD ReadDword(const BYTE* data, size_t pos) {
  DWORD value;
  std::memcpy(&value, data + pos, sizeof value);
  return value;
}

size_t Align4(size_t pos) { return (pos + 3) & ~static_cast<size_t>(3); }

// A type or name field inside [pos, end): an ordinal or a NUL-terminated UTF-16 text.
bool ParseResName(const BYTE* data, size_t end, size_t pos, ResName* name, size_t* next) {
  if (end < pos + 2) return false;
  if (ReadWord(data, pos) == kOrdinalMark) {
    if (end < pos + 4) return false;
    *name = ResName{ReadWord(data, pos + 2), {}};
    *next = pos + 4;
    return true;
  }
  std::u16string text;
  for (; pos + 2 <= end; pos += 2) {
    WORD unit = ReadWord(data, pos);
    if (unit == 0) {
      *name = ResName{0, text};
      *next = pos + 2;
      return true;
    }
    text.push_back(static_cast<char16_t>(unit));
  }
  return false;  // no terminator
}

char16_t UpperAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c; }

}  // namespace

bool ParseResEntry(const BYTE* data, size_t size, size_t pos, ResEntry* entry, size_t* next) {
  if (pos > size || size - pos < 8) return false;
  size_t dataSize = ReadDword(data, pos);
  size_t headerSize = ReadDword(data, pos + 4);
  // The header is tested first so that the second subtraction cannot wrap.
  if (headerSize > size - pos || dataSize > size - pos - headerSize) return false;
  size_t headerEnd = pos + headerSize;
  size_t at = pos + 8;
  if (!ParseResName(data, headerEnd, at, &entry->type, &at)) return false;
  if (!ParseResName(data, headerEnd, at, &entry->name, &at)) return false;
  at = Align4(at);
  if (at > headerEnd || headerEnd - at < kEntryTail) return false;
  // With an ordinal type and name, at lies 8 + 4 + 4 = 16 bytes into the entry, so the language is
  // at 22 and the header needs at least 32 bytes.
  entry->language = ReadWord(data, at + 6);
  entry->offset = headerEnd;
  entry->size = dataSize;
  *next = Align4(headerEnd + dataSize);
  return true;
}

std::vector<ResEntry> ParseResImage(const BYTE* data, size_t size) {
  std::vector<ResEntry> entries;
  size_t pos = 0;
  ResEntry entry;
  // The position changes only on success, and then always forward. Padding after the last entry
  // can carry it past size, which ends the loop.
  while (pos < size && ParseResEntry(data, size, pos, &entry, &pos)) {
    bool leadEntry = entry.type.id == 0 && entry.type.text.empty() && entry.size == 0;
    if (!leadEntry) entries.push_back(entry);
  }
  return entries;
}

ResName ResNameFromA(const char* name) {
  if (IS_INTRESOURCE(name)) return ResName{static_cast<WORD>(reinterpret_cast<uintptr_t>(name)), {}};
  // "#" and a number is the number; what follows its digits is not read.
  if (name[0] == '#' && name[1] >= '0' && name[1] <= '9') {
    unsigned long id = 0;
    // Stopping above 0xFFFF keeps a long digit string from overflowing id. "#123" gives the id
    // 123, while "#70000" is too large and falls through to be kept as text.
    for (const char* p = name + 1; *p >= '0' && *p <= '9' && id <= 0xFFFF; ++p)
      id = id * 10 + static_cast<unsigned long>(*p - '0');
    if (id <= 0xFFFF) return ResName{static_cast<WORD>(id), {}};
  }
  std::u16string text;
  // Resource names are ASCII; any other byte is kept as its own unit.
  for (const char* p = name; *p; ++p) text.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
  return ResName{0, text};
}

bool SameResName(const ResName& a, const ResName& b) {
  // An id never equals a text: the text has id 0, so the ids differ.
  if (a.id != 0 || b.id != 0) return a.id == b.id;
  if (a.text.size() != b.text.size()) return false;
  for (size_t i = 0; i < a.text.size(); ++i) {
    if (UpperAscii(a.text[i]) != UpperAscii(b.text[i])) return false;
  }
  return true;
}

const ResEntry* FindResEntry(const ResImage& image, const ResName& type, const ResName& name, WORD language) {
  // The first match in image order wins, so language 0 takes whichever language comes first. The
  // pointer goes into image.entries and holds only while that vector is unchanged.
  for (const ResEntry& entry : image.entries) {
    if (SameResName(entry.type, type) && SameResName(entry.name, name) && (language == 0 || entry.language == language))
      return &entry;
  }
  return nullptr;
}
