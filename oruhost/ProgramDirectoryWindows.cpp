// The program's directory from the module file name of the process.
#include "oruhost/ProgramDirectory.h"

#include <windows.h>

#include <vector>

std::string ProgramDirectory() {
  std::vector<char> name(MAX_PATH);
  DWORD length;
  while ((length = GetModuleFileNameA(nullptr, name.data(), static_cast<DWORD>(name.size()))) == name.size())
    name.resize(name.size() * 2);
  const std::string program(name.data(), length);
  const size_t slash = program.find_last_of("\\/");
  if (length == 0 || slash == std::string::npos)
    return ".";
  // A drive's root keeps its backslash: "C:" alone is the drive's working directory.
  return program.substr(0, slash > 0 && program[slash - 1] == ':' ? slash + 1 : slash);
}
