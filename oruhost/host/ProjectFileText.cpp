// A project file read by the layer's whole-file read, which on Windows
// shares deletion: a read beside another program's save does not fail.
#include "oruhost/host/ProjectFileText.h"

#include <cstdint>
#include <filesystem>

#include "fileread.h"
#include "oruhost/system/FilePath.h"
#include "oruhost/system/HostSystem.h"

namespace {

std::string TooLarge(std::size_t most) {
  return "it is larger than " + std::to_string(most >> 20) + " MiB, the most the host reads";
}

}  // namespace

bool ReadProjectText(const std::string& path, std::size_t most, std::string& text, std::string& reason) {
  // Its size first: a file larger than the host takes is not read into memory.
  std::error_code error;
  const std::filesystem::path file = FilePath(path);
  const std::uintmax_t size =
      std::filesystem::is_regular_file(file, error) ? std::filesystem::file_size(file, error) : 0;
  if (!error && size > most) {
    reason = TooLarge(most);
    return false;
  }
  switch (ReadWholeFile(SystemPath(path), text)) {
    case WholeFileRead::kRead:
      if (text.size() <= most) return true;
      reason = TooLarge(most);  // it grew meanwhile
      return false;
    case WholeFileRead::kNotRegular:
      reason = "it is " + NotRegularFileKind(path) + ", not a regular file";
      return false;
    default: reason = LastFileError(); return false;
  }
}
