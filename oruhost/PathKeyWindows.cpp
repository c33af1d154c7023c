// The full path of a name in the ANSI code page, by GetFullPathNameW, in upper case.
#include "oruhost/PathKey.h"

#include <windows.h>

std::wstring PathKey(const std::string& path) {
  const int length = static_cast<int>(path.size());
  std::wstring wide(static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, path.data(), length, nullptr, 0)), L'\0');
  if (wide.empty() || MultiByteToWideChar(CP_ACP, 0, path.data(), length, &wide[0], static_cast<int>(wide.size())) <= 0)
    return {};
  std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD fullLength = full.empty() ? 0 : GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), &full[0], nullptr);
  if (fullLength == 0 || fullLength >= full.size())
    return {};
  full.resize(fullLength);
  // A drive's root keeps its backslash: "C:" alone names the drive's working directory.
  while (full.size() > 1 && full.back() == L'\\' && full[full.size() - 2] != L':')
    full.pop_back();
  CharUpperBuffW(&full[0], static_cast<DWORD>(full.size()));
  return full;
}
