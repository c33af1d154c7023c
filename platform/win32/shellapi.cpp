// The shell's copy of files and directory trees.
#include "shellapi.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "filereplace.h"
#include "winmodule.h"
#include "winpath.h"

namespace {

namespace fs = std::filesystem;

// The shell's own answers (its documentation's DE_SAMEFILE and DE_DESTSUBTREE).
const int kSameFile = 0x71;
const int kDestinationInSource = 0x76;

// Gives `to` the access and modification times of `status`.
bool KeepTimes(const fs::path& to, const struct stat& status) {
  const timespec times[2] = {status.st_atim, status.st_mtim};
  return utimensat(AT_FDCWD, to.c_str(), times, 0) == 0;
}

bool CopyOneFile(const fs::path& from, const fs::path& to) {
  std::string reason;
  return CopyFileReplacing(from.string(), to.string(), reason) == CopyResult::kCopied;
}

// Whether inner is outer or lies below it; both resolved.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
  auto mismatch = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return mismatch.first == outer.end();
}

// One copy: the resolved destination, and the resolved directories being
// copied, outermost first.
struct TreeCopy {
  fs::path destination;
  std::vector<fs::path> open;
};

// A directory link is followed, as Windows does, unless what it names holds
// a directory being copied or the destination: following it would copy
// without end. Such a link is copied as the link it is.
bool WouldRecurse(const TreeCopy& copy, const fs::path& link) {
  std::error_code error;
  fs::path target = fs::canonical(link, error);
  if (error) return false;
  auto holds = [&](const fs::path& directory) { return IsWithin(directory, target); };
  return holds(copy.destination) || std::any_of(copy.open.begin(), copy.open.end(), holds);
}

// Copies `from` (a file, or a directory with everything below it) to `to`.
// Directory times are set last, once their contents stopped changing them.
bool CopyTree(TreeCopy& copy, const fs::path& from, const fs::path& to) {
  struct stat status{};
  if (stat(from.c_str(), &status) != 0) return false;
  if (!S_ISDIR(status.st_mode)) return CopyOneFile(from, to);
  std::error_code error;
  if (fs::is_symlink(from, error) && WouldRecurse(copy, from)) {
    fs::copy_symlink(from, to, error);
    return !error;
  }
  fs::create_directories(to, error);
  if (error || !fs::is_directory(to, error)) return false;
  copy.open.push_back(fs::canonical(from, error));
  bool copied = !error;
  for (fs::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error))
    copied = CopyTree(copy, entry->path(), to / entry->path().filename()) && copied;
  copy.open.pop_back();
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
  // Compared resolved, so that no spelling or link hides the destination inside the source.
  TreeCopy copy{fs::weakly_canonical(target, error), {}};
  if (error) return static_cast<int>(ERROR_PATH_NOT_FOUND);
  fs::path resolvedSource = fs::canonical(source, error);
  if (error) return static_cast<int>(ERROR_FILE_NOT_FOUND);
  if (copy.destination == resolvedSource) return kSameFile;
  if (S_ISDIR(status.st_mode) && IsWithin(copy.destination, resolvedSource)) return kDestinationInSource;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  if (CopyTree(copy, source, target)) return 0;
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
