// Paths on Windows are already Windows paths; the native form uses backslashes.
#include "winpath.h"

#include <algorithm>

namespace {

std::string Replaced(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

}  // namespace

std::string WinPathToNative(const std::string& winPath) { return Replaced(winPath, '/', '\\'); }

std::string NativePathToWin(const std::string& nativePath) { return Replaced(nativePath, '/', '\\'); }
