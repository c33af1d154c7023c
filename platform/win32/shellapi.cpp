// The shell's copy of files and directory trees.
#include "shellapi.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "filereplace.h"
#include "winlasterror.h"
#include "winmodule.h"
#include "winpath.h"

namespace {

namespace fs = std::filesystem;

// The shell's own answers (its documentation's DE_SAMEFILE and DE_DESTSUBTREE).
const int kSameFile = 0x71;
const int kDestinationInSource = 0x76;

// Gives `to` the access and modification times of `status`.
bool KeepTimes(const fs::path& to, const struct stat& status, std::string& reason) {
  const timespec times[2] = {status.st_atim, status.st_mtim};
  if (utimensat(AT_FDCWD, to.c_str(), times, 0) == 0) return true;
  reason = std::strerror(errno);
  return false;
}

bool CopyOneFile(const fs::path& from, const fs::path& to, std::string& reason) {
  switch (CopyFileReplacing(from.string(), to.string(), reason)) {
    case CopyResult::kCopied: return true;
    case CopyResult::kSourceNotOpened: reason = std::strerror(errno); return false;
    case CopyResult::kTimesNotKept:
    case CopyResult::kFailed: break;
  }
  return false;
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

// Copies `from` (a file, or a directory with everything below it) to `to`;
// directory times are set last, once their contents stopped changing them.
// `reason` holds the system's text of the first failure.
bool CopyTree(TreeCopy& copy, const fs::path& from, const fs::path& to, std::string& reason) {
  struct stat status {};
  if (stat(from.c_str(), &status) != 0) {
    reason = std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(status.st_mode)) return CopyOneFile(from, to, reason);
  std::error_code error;
  if (fs::is_symlink(from, error) && WouldRecurse(copy, from)) {
    fs::copy_symlink(from, to, error);
    if (error) reason = error.message();
    return !error;
  }
  fs::create_directories(to, error);
  const bool directory = !error && fs::is_directory(to, error);
  if (!error && !directory) error = std::make_error_code(std::errc::not_a_directory);
  if (error) {
    reason = error.message();
    return false;
  }
  copy.open.push_back(fs::canonical(from, error));
  bool copied = !error;
  for (fs::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
    std::string failure;
    if (!CopyTree(copy, entry->path(), to / entry->path().filename(), failure)) {
      if (copied) reason = failure;
      copied = false;
    }
  }
  copy.open.pop_back();
  if (error) {
    reason = error.message();
    return false;
  }
  return copied && KeepTimes(to, status, reason);
}

// A failed copy sets the last error with the system's text, for FormatMessageA.
int Failed(DWORD error, const std::string& reason) {
  SetLastErrorWithText(error, reason);
  return static_cast<int>(error);
}

int ShellCopy(const char* from, const char* to, BOOL& aborted) {
  std::string source = WinPathToNative(from);
  std::string destination = WinPathToNative(to);
  struct stat status {};
  if (source.empty()) return Failed(ERROR_FILE_NOT_FOUND, std::strerror(ENOENT));
  if (stat(source.c_str(), &status) != 0) return Failed(ERROR_FILE_NOT_FOUND, std::strerror(errno));
  if (destination.empty()) return Failed(ERROR_PATH_NOT_FOUND, std::strerror(ENOENT));
  std::error_code error;
  fs::path target(destination);
  // Compared resolved, so that no spelling or link hides the destination inside the source.
  TreeCopy copy{fs::weakly_canonical(target, error), {}};
  if (error) return Failed(ERROR_PATH_NOT_FOUND, error.message());
  fs::path resolvedSource = fs::canonical(source, error);
  if (error) return Failed(ERROR_FILE_NOT_FOUND, error.message());
  if (copy.destination == resolvedSource) return Failed(kSameFile, "the destination is the source itself");
  if (S_ISDIR(status.st_mode) && IsWithin(copy.destination, resolvedSource))
    return Failed(kDestinationInSource, "the destination lies inside the source");
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  std::string reason;
  if (CopyTree(copy, source, target, reason)) return 0;
  aborted = TRUE;  // stopped partway, as Windows does when it may show no error
  return Failed(ERROR_ACCESS_DENIED, reason);
}

}  // namespace

int SHFileOperationA(SHFILEOPSTRUCTA* operation) {
  if (!operation || !operation->pFrom || !operation->pTo) return static_cast<int>(ERROR_INVALID_PARAMETER);
  operation->fAnyOperationsAborted = FALSE;
  if (operation->wFunc != FO_COPY) return static_cast<int>(ERROR_INVALID_PARAMETER);
  // Only the first path of each list is used: the plug-in copies one at a time.
  return ShellCopy(operation->pFrom, operation->pTo, operation->fAnyOperationsAborted);
}
