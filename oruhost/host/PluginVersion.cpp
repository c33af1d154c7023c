// Reading a plug-in's version resource without loading it.
#include "oruhost/host/PluginVersion.h"

#include <cstdio>
#include <vector>

#include "oruhost/host/TextFormat.h"
#include "windows.h"

const char kHostVersion[] = WISP_VERSION;

namespace {

// A string of the block's first translation; empty when it has none.
std::string VersionString(const std::vector<char>& block, const char* name) {
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length) || !value || length < 4)
    return std::string();
  const WORD* translation = static_cast<const WORD*>(value);
  char query[96];
  std::snprintf(query, sizeof query, "\\StringFileInfo\\%04x%04x\\%s", translation[0], translation[1], name);
  if (!VerQueryValueA(block.data(), query, &value, &length) || !value || length == 0) return std::string();
  return BoundedText(static_cast<const char*>(value), length);
}

}  // namespace

bool ReadPluginVersion(const std::string& winPath, const std::string& given, std::string& text, std::string& error) {
  if (GetFileAttributesA(winPath.c_str()) == INVALID_FILE_ATTRIBUTES) {
    error = "there is no plug-in '" + given + "'; give the plug-in with --plugin FILE";
    return false;
  }
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(winPath.c_str(), &handle);
  std::vector<char> block(size);
  if (size == 0 || !GetFileVersionInfoA(winPath.c_str(), handle, size, block.data())) {
    error = "the file '" + given + "' has no version information; is it the plug-in? Give it with --plugin FILE";
    return false;
  }
  const std::string version = VersionString(block, "FileVersion");
  if (version.empty()) {
    error = "the version information of the plug-in '" + given + "' names no file version";
    return false;
  }
  const std::string product = VersionString(block, "ProductName");
  text = ShowPluginText(product.empty() ? version : product + " " + version, false);
  return true;
}
