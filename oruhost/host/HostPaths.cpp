// Path conversion for the plug-in.
#include "oruhost/host/HostPaths.h"

#include <filesystem>

#include "oruhost/host/HostError.h"
#include "oruhost/system/FilePath.h"
#include "oruhost/system/HostSystem.h"
#include "winpath.h"

// The path is worked out from its spelling, so a ".." is folded without looking at what is on the
// disk: in /work, "out/../gen/" becomes "/work/gen". The closing slash goes, but a lone "/" stays.
std::string AbsolutePath(const std::string& nativePath) {
  if (nativePath.empty()) return nativePath;
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(FilePath(nativePath), error);
  if (error) return nativePath;
  std::string normal = absolute.lexically_normal().u8string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

std::string PluginPath(const std::string& nativePath) { return PluginPath(nativePath, nativePath); }

// The check compares the path after a trip to Windows form and back with the one that went in, so
// a character lost on the way shows as a difference.
std::string PluginPath(const std::string& nativePath, const std::string& named) {
  std::string absolute = AbsolutePath(nativePath);
  std::string win = NativePathToWin(SystemPath(absolute));
  // The plug-in takes paths in code page 932: one that does not come back whole cannot be handed over.
  if (HostPath(WinPathToNative(win)) != absolute)
    throw HostError("'" + named + "' holds a character that code page 932 cannot hold; the plug-in cannot take it");
  return win;
}

std::string PluginSubdirectory(const std::string& directory, const std::string& name) {
  // "/x", "\x" and "C:x" all count as absolute.
  const bool absolute = !name.empty() && (name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'));
  const std::string joined = directory + "\\" + name;
  if (absolute || !WinPathIsWithin(joined, directory)) return {};
  return HostPath(WinPathToNative(joined));
}
