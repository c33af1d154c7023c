// Copying a file with its times.
#include "document/FileCopy.h"

#include "filereplace.h"
#include "filetimes.h"
#include "windows.h"
#include "winpath.h"

namespace {

// Copies a file unless the destination's modification time shows it is current. Equal times count
// as current, so a stamped copy is skipped next time; a destination whose times can't be read is
// copied.
bool IsUpToDate(const std::string& destination, const FileTimes& source) {
  FileTimes times{};
  return ReadFileTimes(destination.c_str(), &times) && times.modification >= source.modification;
}

}  // namespace

bool CopyFileStamped(const std::string& source, const std::string& destination, std::string& error, bool always) {
  if (!always) {
    FileTimes times{};
    if (!ReadFileTimes(source.c_str(), &times)) {
      error = source;
      return false;
    }
    if (IsUpToDate(destination, times)) return true;
  }
  // Kept apart from `error` so that the kTimesNotKept case can return without touching the
  // caller's text.
  std::string reason;
  switch (CopyFileReplacing(WinPathToNative(source), WinPathToNative(destination), reason)) {
    case CopyResult::kCopied: return true;
    case CopyResult::kSourceNotOpened: error = source; return false;
    case CopyResult::kTimesNotKept: return false;
    case CopyResult::kFailed: break;
  }
  error = reason;
  return false;
}
