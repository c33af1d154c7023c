// Version information of a file, read from the RT_VERSION resource in its file.
//
// The block handed out is the resource followed by an area of the same size:
// a text value at offset o of the resource is handed out in the ANSI code page
// at offset n + o, where it always fits (each UTF-16 unit takes at most two
// bytes), so the pointer stays valid as long as the caller's block lives.
#include "winversion.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ansitext.h"
#include "resfile.h"
#include "versionblock.h"
#include "winfile.h"
#include "winmodule.h"
#include "winpath.h"
#include "winresource.h"

namespace {

constexpr WORD kVersionInfoId = 1;  // VS_VERSION_INFO
constexpr size_t kRootHeader = 6;

WORD BlockLength(const BYTE* block) {
  WORD length;
  std::memcpy(&length, block, sizeof length);
  return length;
}

// The version resource of the file, as long as its root node says; false with the last error set
// (as Wine's: a directory cannot be opened, a file without the resource has no resource data).
bool ReadVersionResource(const char* fileName, std::vector<BYTE>* resource) {
  const DWORD attributes = fileName ? GetFileAttributesA(fileName) : INVALID_FILE_ATTRIBUTES;
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  ResImage image;
  const ResEntry* entry = nullptr;
  if (ReadFileResources(WinPathToNative(fileName), &image)) {
    entry = FindResEntry(image, ResNameFromA(RT_VERSION), ResNameFromA(MAKEINTRESOURCEA(kVersionInfoId)), 0);
  }
  if (!entry) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return false;
  }
  const BYTE* data = image.bytes.data() + entry->offset;
  if (entry->size < kRootHeader || BlockLength(data) < kRootHeader || BlockLength(data) > entry->size) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return false;
  }
  resource->assign(data, data + BlockLength(data));
  return true;
}

}  // namespace

DWORD GetFileVersionInfoSizeA(const char* fileName, DWORD* handle) {
  if (handle) *handle = 0;
  std::vector<BYTE> resource;
  if (!ReadVersionResource(fileName, &resource)) return 0;
  return static_cast<DWORD>(2 * resource.size());
}

BOOL GetFileVersionInfoA(const char* fileName, DWORD, DWORD length, void* data) {
  std::vector<BYTE> resource;
  if (!data) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!ReadVersionResource(fileName, &resource)) return FALSE;
  // A shorter block holds the information cut to its first half, the root
  // shortened to match, so that the converted texts still fit behind it.
  const size_t kept = std::min<size_t>(resource.size(), length / 2);
  BYTE* block = static_cast<BYTE*>(data);
  std::memcpy(block, resource.data(), kept);
  std::memset(block + kept, 0, length - kept);
  if (kept >= sizeof(WORD)) {
    const WORD root = static_cast<WORD>(kept);
    std::memcpy(block, &root, sizeof root);
  }
  return TRUE;
}

BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* length) {
  if (buffer) *buffer = nullptr;
  if (length) *length = 0;
  if (!block || !subBlock || !buffer) return FALSE;
  // The block is the caller's, from GetFileVersionInfoA: its second half is ours to write.
  BYTE* bytes = static_cast<BYTE*>(const_cast<void*>(block));
  size_t size = BlockLength(bytes);
  VersionNode node;
  if (!FindVersionNode(bytes, size, subBlock, &node)) return FALSE;
  if (!node.text) {
    *buffer = bytes + node.valueOffset;
    if (length) *length = static_cast<UINT>(node.valueSize);
    return TRUE;
  }
  std::u16string wide;
  for (size_t pos = node.valueOffset; pos + 2 <= node.valueOffset + node.valueSize; pos += 2) {
    char16_t unit = static_cast<char16_t>(bytes[pos] | bytes[pos + 1] << 8);
    if (unit == 0) break;
    wide.push_back(unit);
  }
  char* text = reinterpret_cast<char*>(bytes + size + node.valueOffset);
  if (node.valueSize == 0) {
    static char empty[1] = "";
    *buffer = empty;
    return TRUE;
  }
  std::string converted = ToAnsiText(wide.data(), wide.size(), node.valueSize - 1);
  std::memcpy(text, converted.c_str(), converted.size() + 1);
  *buffer = text;
  if (length) *length = static_cast<UINT>(converted.size() + 1);
  return TRUE;
}
