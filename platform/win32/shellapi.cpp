// The shell's copy of files and directory trees.
#include "shellapi.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "filereplace.h"
#include "winmodule.h"
#include "winpath.h"

namespace {

namespace fs = std::filesystem;

// Gives `to` the access and modification times of `status`.
bool KeepTimes(const fs::path& to, const struct stat& status) {
  const timespec times[2] = {status.st_atim, status.st_mtim};
  return utimensat(AT_FDCWD, to.c_str(), times, 0) == 0;
}

bool CopyOneFile(const fs::path& from, const fs::path& to) {
  std::string reason;
  return CopyFileReplacing(from.string(), to.string(), reason) == CopyResult::kCopied;
}

// Copies `from` (a file, or a directory with everything below it) to `to`.
// Directory times are set last, once their contents stopped changing them.
bool CopyTree(const fs::path& from, const fs::path& to) {
  struct stat status{};
  if (stat(from.c_str(), &status) != 0) return false;
  if (!S_ISDIR(status.st_mode)) return CopyOneFile(from, to);
  std::error_code error;
  fs::create_directories(to, error);
  if (error || !fs::is_directory(to, error)) return false;
  bool copied = true;
  for (fs::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error))
    copied = CopyTree(entry->path(), to / entry->path().filename()) && copied;
  return !error && copied && KeepTimes(to, status);
}

int ShellCopy(const char* from, const char* to, BOOL& aborted) {
  std::string source = WinPathToNative(from);
  std::string destination = WinPathToNative(to);
  struct stat status{};
  if (source.empty() || stat(source.c_str(), &status) != 0) return static_cast<int>(ERROR_FILE_NOT_FOUND);
  if (destination.empty()) return static_cast<int>(ERROR_PATH_NOT_FOUND);
  std::error_code error;
  fs::path target(destination);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  if (CopyTree(source, target)) return 0;
  aborted = TRUE;  // stopped partway, as Windows does when it may show no error
  return static_cast<int>(ERROR_ACCESS_DENIED);
}

}  // namespace

int SHFileOperationA(SHFILEOPSTRUCTA* operation) {
  if (!operation || !operation->pFrom || !operation->pTo) return static_cast<int>(ERROR_INVALID_PARAMETER);
  operation->fAnyOperationsAborted = FALSE;
  if (operation->wFunc != FO_COPY) return static_cast<int>(ERROR_INVALID_PARAMETER);
  // Only the first path of each list is used: the plug-in copies one at a time.
  return ShellCopy(operation->pFrom, operation->pTo, operation->fAnyOperationsAborted);
}
