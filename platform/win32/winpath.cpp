// Windows paths on a POSIX file system.
#include "winpath.h"

#include <algorithm>

namespace {

bool HasDrive(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

std::string Replaced(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

}  // namespace

std::string WinPathToNative(const std::string& winPath) {
  if (!HasDrive(winPath)) return Replaced(winPath, '\\', '/');
  if (winPath[0] != 'Z' && winPath[0] != 'z') return {};
  std::string rest = Replaced(winPath.substr(2), '\\', '/');
  // "Z:" and "Z:name" both start at the root: there is no current directory per drive.
  if (rest.empty() || rest[0] != '/') rest.insert(rest.begin(), '/');
  return rest;
}

std::string NativePathToWin(const std::string& nativePath) {
  std::string win = Replaced(nativePath, '/', '\\');
  if (!win.empty() && win[0] == '\\') win.insert(0, "Z:");
  return win;
}
