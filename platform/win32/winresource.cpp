// Resources of a module: lookup, data and string tables.
#include "winresource.h"

#include <string>

#include "ansitext.h"
#include "modulerecord.h"
#include "winmodule.h"

namespace {

// Finds resources in a module's parsed image and hands out their data and strings. A resource
// handle is the address of an entry in that image and a data handle the address of its bytes, so
// finding and loading copy nothing, and both last only as long as the module's record. Callers
// find, then load, then lock; loading and sizing first check that the entry belongs to the module.
constexpr UINT kStringsPerBlock = 16;

const ResEntry* EntryOf(HRSRC resource) { return reinterpret_cast<const ResEntry*>(resource); }

// The image of the module if the resource handle belongs to it.
const ResImage* ImageHolding(HMODULE module, HRSRC resource) {
  const ResImage* image = ModuleResources(module);
  if (!image || !resource) return nullptr;
  // Comparing addresses lets a foreign handle be refused without reading through it.
  for (const ResEntry& entry : image->entries) {
    if (&entry == EntryOf(resource)) return image;
  }
  return nullptr;
}

bool HasType(const ResImage& image, const ResName& type) {
  for (const ResEntry& entry : image.entries) {
    if (SameResName(entry.type, type)) return true;
  }
  return false;
}

// The UTF-16 string of the id in its table block; false when the block or string is missing.
bool FindString(HMODULE module, UINT id, std::u16string* text) {
  // Id 37 is in block 37 / 16 + 1 = 3, at index 5. A missing block travels on as null through the
  // load and the lock.
  HRSRC block = FindResourceA(module, MAKEINTRESOURCEA(id / kStringsPerBlock + 1), RT_STRING);
  const BYTE* data = static_cast<const BYTE*>(LockResource(LoadResource(module, block)));
  if (!data) return false;
  DWORD size = SizeofResource(module, block);
  DWORD pos = 0;
  // Strings vary in length, so those before the wanted one must be stepped over.
  for (UINT index = 0; index <= id % kStringsPerBlock; ++index) {
    // The checks keep pos from passing size; otherwise this unsigned subtraction would wrap.
    if (size - pos < 2) return false;
    WORD length = static_cast<WORD>(data[pos] | data[pos + 1] << 8);
    pos += 2;
    // The length counts UTF-16 units, hence the remaining bytes are halved.
    if ((size - pos) / 2 < length) return false;
    if (index == id % kStringsPerBlock) {
      text->resize(length);
      for (WORD i = 0; i < length; ++i) {
        (*text)[i] = static_cast<char16_t>(data[pos + 2 * i] | data[pos + 2 * i + 1] << 8);
      }
      // An unused slot has length zero and counts as missing.
      return length > 0;
    }
    pos += 2u * length;
  }
  return false;
}

}  // namespace

HRSRC FindResourceExA(HMODULE module, const char* type, const char* name, WORD language) {
  const ResImage* image = ModuleResources(module);
  if (!image) return nullptr;
  if (!type || !name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  ResName typeName = ResNameFromA(type);
  const ResEntry* entry = FindResEntry(*image, typeName, ResNameFromA(name), language);
  if (!entry) {
    ResName resourceName = ResNameFromA(name);
    SetLastError(!HasType(*image, typeName)                         ? ERROR_RESOURCE_TYPE_NOT_FOUND
                 : !FindResEntry(*image, typeName, resourceName, 0) ? ERROR_RESOURCE_NAME_NOT_FOUND
                                                                    : ERROR_RESOURCE_LANG_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<HRSRC>(const_cast<ResEntry*>(entry));
}

HRSRC FindResourceA(HMODULE module, const char* name, const char* type) {
  // The two functions take type and name in opposite order.
  return FindResourceExA(module, type, name, 0);
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
  const ResImage* image = ImageHolding(module, resource);
  if (!image) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<HGLOBAL>(const_cast<BYTE*>(image->bytes.data() + EntryOf(resource)->offset));
}

void* LockResource(HGLOBAL data) { return data; }

DWORD SizeofResource(HMODULE module, HRSRC resource) {
  if (!ImageHolding(module, resource)) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return 0;
  }
  return static_cast<DWORD>(EntryOf(resource)->size);
}

int LoadStringA(HINSTANCE module, UINT id, char* buffer, int bufferMax) {
  if (!buffer || bufferMax <= 0) return 0;
  // Cleared first, so a missing string leaves an empty text.
  buffer[0] = '\0';
  std::u16string wide;
  if (!FindString(module, id, &wide)) return 0;
  // One byte is held back for the terminator; a bufferMax of 1 leaves room for no text.
  std::string text = ToAnsiText(wide.data(), wide.size(), static_cast<size_t>(bufferMax) - 1);
  text.copy(buffer, text.size());
  buffer[text.size()] = '\0';
  return static_cast<int>(text.size());
}
