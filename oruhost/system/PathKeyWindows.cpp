// The full path of a UTF-8 name, by GetFullPathNameW, in upper case.
#include "oruhost/system/PathKey.h"

#include <windows.h>

#include "oruhost/system/CodePages.h"

std::wstring PathKey(const std::string& path) {
  const std::wstring wide = ToWide(path, CP_UTF8);
  if (wide.empty())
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
