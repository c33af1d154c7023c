// Reading the version resource of a file (block 041104b0).
#include "support/KVXFileVersion.h"

#include <cstdio>
#include <new>
#include <vector>

#include "windows.h"

namespace {

// Printed with %04X this is 0411, so only the Japanese string table with the Unicode code page
// 04b0 is queried; a file with only other tables gives empty texts.
const LANGID kVersionLanguage = 1041;

void QueryEntry(const std::vector<char>& block, const char* entry, std::string& field) {
  char query[128];
  std::snprintf(query, sizeof query, "\\StringFileInfo\\%04X04b0\\%s", kVersionLanguage, entry);
  void* value = nullptr;
  UINT length = 0;
  // The value points into block, so the text is copied into the field while block still lives. A
  // missing entry leaves the field untouched.
  if (VerQueryValueA(block.data(), query, &value, &length) && value) field = static_cast<const char*>(value);
}

}  // namespace

CKVXFileVersion::CKVXFileVersion() = default;

CKVXFileVersion::CKVXFileVersion(const CKVXFileVersion& other) = default;

CKVXFileVersion& CKVXFileVersion::operator=(const CKVXFileVersion& other) = default;

CKVXFileVersion::~CKVXFileVersion() = default;

CKVXFileVersion CKVXFileVersion::Read(const char* fileName) {
  CKVXFileVersion version;
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(fileName, &handle);
  if (size == 0) return version;
  std::vector<char> block;
  try {
    // The size depends on the file, so a std::bad_alloc here ends like a missing version resource,
    // with empty texts, instead of reaching the caller.
    block.resize(size);
  } catch (const std::bad_alloc&) {
    return version;
  }
  if (!GetFileVersionInfoA(fileName, handle, size, block.data())) return version;
  QueryEntry(block, "ProductName", version.productName);
  QueryEntry(block, "FileVersion", version.fileVersion);
  QueryEntry(block, "SpecialBuild", version.specialBuild);
  QueryEntry(block, "LegalCopyright", version.legalNotice);
  QueryEntry(block, "FileDescription", version.fileDescription);
  return version;
}
