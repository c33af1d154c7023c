// Windows paths on a POSIX file system.
#include "winpath.h"

#include <algorithm>
#include <filesystem>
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

// The names of a native path from the root, the working directory's first
// for a relative one; "" and "." name nothing.
std::vector<std::string> NativeNames(const std::string& native) {
  std::error_code error;
  const std::string absolute = native[0] == '/' ? native : std::filesystem::current_path(error).string() + "/" + native;
  std::vector<std::string> names;
  for (size_t begin = 0, end; begin <= absolute.size(); begin = end + 1) {
    end = std::min(absolute.find('/', begin), absolute.size());
    const std::string name = absolute.substr(begin, end - begin);
    if (!name.empty() && name != ".") names.push_back(name);
  }
  return names;
}

// Whether the walk has reached the top: its names begin with the top's.
bool Reached(const std::vector<std::string>& walk, const std::vector<std::string>& top) {
  return walk.size() >= top.size() && std::equal(top.begin(), top.end(), walk.begin());
}

// The names after ".." steps back, as far as the root.
std::vector<std::string> Walked(const std::vector<std::string>& names) {
  std::vector<std::string> walk;
  for (const std::string& name : names) {
    if (name != "..")
      walk.push_back(name);
    else if (!walk.empty())
      walk.pop_back();
  }
  return walk;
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

bool WinPathIsWithin(const std::string& winPath, const std::string& winDirectory) {
  const std::string path = WinPathToNative(winPath);
  const std::string directory = WinPathToNative(winDirectory);
  if (path.empty() || directory.empty()) return false;
  const std::vector<std::string> top = Walked(NativeNames(directory));
  std::vector<std::string> walk;
  for (const std::string& name : NativeNames(path)) {
    if (name != "..") {
      walk.push_back(name);
      continue;
    }
    // The system takes ".." where links lead: out of the directory, it may lead anywhere.
    if (walk.size() == top.size() && Reached(walk, top)) return false;
    if (!walk.empty()) walk.pop_back();
  }
  return Reached(walk, top);
}
