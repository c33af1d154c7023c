// The program's directory from the process's link to its file.
#include "oruhost/system/ProgramDirectory.h"

#include <filesystem>

std::string ProgramDirectory() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : program.parent_path().string();
}
