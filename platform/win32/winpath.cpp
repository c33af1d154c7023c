// Windows paths on a POSIX file system.
#include "winpath.h"

#include <algorithm>
#include <vector>

#include "wincodepage.h"

namespace {

bool HasDrive(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

std::string Replaced(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

// The text from one code page to another, through UTF-16; characters the
// target cannot hold become its default character.
std::string Converted(const std::string& text, UINT from, UINT to) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return text;  // the same in every code page here
  int length = static_cast<int>(text.size());
  int wideLength = MultiByteToWideChar(from, 0, text.data(), length, nullptr, 0);
  if (wideLength <= 0) return {};
  std::vector<WCHAR> wide(static_cast<size_t>(wideLength));
  MultiByteToWideChar(from, 0, text.data(), length, wide.data(), wideLength);
  int bytes = WideCharToMultiByte(to, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string result(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(to, 0, wide.data(), wideLength, &result[0], bytes, nullptr, nullptr);
  return result;
}

}  // namespace

// Windows paths are in the ANSI code page, native ones in UTF-8; converted
// first, a trail byte 0x5C is no separator.
std::string WinPathToNative(const std::string& winPath) {
  if (!HasDrive(winPath)) return Replaced(Converted(winPath, CP_ACP, CP_UTF8), '\\', '/');
  if (winPath[0] != 'Z' && winPath[0] != 'z') return {};
  std::string rest = Replaced(Converted(winPath.substr(2), CP_ACP, CP_UTF8), '\\', '/');
  // "Z:" and "Z:name" both start at the root: there is no current directory per drive.
  if (rest.empty() || rest[0] != '/') rest.insert(rest.begin(), '/');
  return rest;
}

std::string NativePathToWin(const std::string& nativePath) {
  std::string win = Converted(Replaced(nativePath, '/', '\\'), CP_UTF8, CP_ACP);
  if (!win.empty() && win[0] == '\\') win.insert(0, "Z:");
  return win;
}
