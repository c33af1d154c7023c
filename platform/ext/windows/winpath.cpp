// Paths on Windows are already Windows paths; the native form uses backslashes.
#include "winpath.h"

#include <windows.h>

#include <algorithm>

namespace {

std::string Replaced(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

// The full path the system opens for an ANSI path, in upper case as its
// file systems compare names, without a trailing backslash but a drive
// root's; empty when it has none.
std::wstring FullPath(const std::string& path) {
  const int length = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
  if (path.empty() || length <= 0) return {};
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, &wide[0], length);
  std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD fullLength =
      full.empty() ? 0 : GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), &full[0], nullptr);
  if (fullLength == 0 || fullLength >= full.size()) return {};
  full.resize(fullLength);
  while (full.size() > 1 && full.back() == L'\\' && full[full.size() - 2] != L':') full.pop_back();
  CharUpperBuffW(&full[0], static_cast<DWORD>(full.size()));
  return full;
}

// A name of dots alone left in a full path is no name the system made plain.
bool HasDotsName(const std::wstring& names) {
  for (size_t begin = 0, end; begin <= names.size(); begin = end + 1) {
    end = std::min(names.find(L'\\', begin), names.size());
    if (end > begin && std::all_of(names.begin() + begin, names.begin() + end, [](wchar_t c) { return c == L'.'; }))
      return true;
  }
  return false;
}

}  // namespace

std::string WinPathToNative(const std::string& winPath) { return Replaced(winPath, '/', '\\'); }

std::string NativePathToWin(const std::string& nativePath) { return Replaced(nativePath, '/', '\\'); }

bool WinPathIsWithin(const std::string& winPath, const std::string& winDirectory) {
  const std::wstring path = FullPath(winPath);
  const std::wstring top = FullPath(winDirectory);
  if (path.empty() || top.empty() || path.compare(0, top.size(), top) != 0) return false;
  if (path.size() == top.size()) return true;
  // A drive root ends in its backslash.
  const size_t rest = top.back() == L'\\' ? top.size() : top.size() + 1;
  return (top.back() == L'\\' || path[top.size()] == L'\\') && !HasDotsName(path.substr(rest));
}
