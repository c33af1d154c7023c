// The host's system parts on Linux: names are UTF-8 as they are, errors in
// the C library's words.
#include "oruhost/system/HostSystem.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "filereplace.h"
#include "oruhost/host/HostError.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

// From the process's link to its file.
std::string ProgramDirectory() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : program.parent_path().string();
}

// The C library writes a line feed as it is.
void WriteLineFeedsAsTheyAre() {}

std::string SystemPath(const std::string& hostPath) { return hostPath; }

std::string HostPath(const std::string& systemPath) { return systemPath; }

// Absolute and normal; names are compared as they are.
std::filesystem::path::string_type PathKey(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute =
      path.empty() ? std::filesystem::path() : std::filesystem::absolute(path, error);
  if (error) return {};
  std::string key = absolute.lexically_normal().native();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

// The layer's text: the loader's own words, in UTF-8, naming no insert.
std::string SystemReason(DWORD error, const std::string&) {
  char text[1024] = {};
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                      text, sizeof text, nullptr);
  return length > 0 ? std::string(text, length) : "system error " + std::to_string(error);
}

// The C library's words, which are UTF-8 already.
std::string ReplacementReason(const FileReplacement& file) { return file.Reason(); }

std::string LastFileError() { return std::strerror(errno); }

std::string NotRegularFileKind(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return "a file of another kind";
  if (S_ISFIFO(status.st_mode)) return "a FIFO";
  if (S_ISCHR(status.st_mode)) return "a character device";
  if (S_ISBLK(status.st_mode)) return "a block device";
  if (S_ISSOCK(status.st_mode)) return "a socket";
  if (S_ISDIR(status.st_mode)) return "a directory";
  return "a file of another kind";
}

// Made by mkdtemp: only its owner can enter it.
PrivateDirectory::PrivateDirectory() {
  std::error_code error;
  std::string name = (std::filesystem::temp_directory_path(error) / "oruhost-XXXXXX").string();
  if (error || !mkdtemp(&name[0]))
    throw HostError("cannot make a temporary directory: " +
                    (error ? error.message() : std::string(std::strerror(errno))) + "; check TMPDIR");
  path_ = name;
}

PrivateDirectory::~PrivateDirectory() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}
