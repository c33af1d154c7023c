// The program's directory from the module file name of the process.
#include "oruhost/system/ProgramDirectory.h"

#include <windows.h>

#include "oruhost/system/CodePages.h"

std::string ProgramDirectory() {
  std::wstring name(MAX_PATH, L'\0');
  DWORD length;
  while ((length = GetModuleFileNameW(nullptr, &name[0], static_cast<DWORD>(name.size()))) == name.size())
    name.resize(name.size() * 2);
  const std::string program = FromWide(name.substr(0, length), CP_UTF8);
  const size_t slash = program.find_last_of("\\/");
  if (program.empty() || slash == std::string::npos)
    return ".";
  // A drive's root keeps its backslash: "C:" alone is the drive's working directory.
  return program.substr(0, slash > 0 && program[slash - 1] == ':' ? slash + 1 : slash);
}
