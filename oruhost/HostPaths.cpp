// Path conversion for the plug-in.
#include "oruhost/HostPaths.h"

#include <filesystem>

#include "winpath.h"

std::string AbsolutePath(const std::string& nativePath) {
  if (nativePath.empty())
    return nativePath;
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(nativePath, error);
  if (error)
    return nativePath;
  std::string normal = absolute.lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/')
    normal.pop_back();
  return normal;
}

std::string PluginPath(const std::string& nativePath) { return NativePathToWin(AbsolutePath(nativePath)); }
