// The command line in UTF-16, split into words by CommandLineToArgvW: the
// C runtime's argv holds it in the ANSI code page, which loses what that
// code page cannot hold.
#include "oruhost/system/ProgramArguments.h"

#include <windows.h>

#include <shellapi.h>

#include "oruhost/system/CodePages.h"

std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; words && i < count; ++i)
    arguments.push_back(FromWide(words[i], CP_UTF8));
  LocalFree(words);
  return arguments;
}
