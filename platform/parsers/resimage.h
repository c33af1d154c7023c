// The standard .res image: a sequence of resource entries, each a header
// (size, type, name, language) followed by its data.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "wintypes.h"

// A resource type or name: an integer id, or a text when id is 0.
struct ResName {
  WORD id;
  std::u16string text;
};

struct ResEntry {
  ResName type;
  ResName name;
  WORD language;
  size_t offset;  // of the data in the image
  size_t size;    // of the data
};

struct ResImage {
  std::vector<BYTE> bytes;
  std::vector<ResEntry> entries;
};

// Reads the entry at pos. False when it does not fit in the image; else the
// entry and the position of the next one.
bool ParseResEntry(const BYTE* data, size_t size, size_t pos, ResEntry* entry, size_t* next);

// All entries up to the first one that does not fit (the empty lead entry left out).
std::vector<ResEntry> ParseResImage(const BYTE* data, size_t size);

// The name a Win32 caller passes: MAKEINTRESOURCE(id), "#id" or a text.
ResName ResNameFromA(const char* name);

// Names compare as integers or as texts without regard to ASCII case.
bool SameResName(const ResName& a, const ResName& b);

// The entry of that type, name and language; language 0 asks for any.
const ResEntry* FindResEntry(const ResImage& image, const ResName& type, const ResName& name, WORD language);
