// Copying into a file replacement, chunk by chunk.
#include "replacingcopy.h"

#include <vector>

namespace {

// Copies the rest of the source into `file`; false with the reason.
bool CopyBytes(const ChunkReader& read, FileReplacement& file, std::string& reason) {
  std::vector<char> chunk(65536);
  for (;;) {
    std::size_t got = 0;
    if (!read(chunk.data(), chunk.size(), got, reason)) return false;
    if (got == 0) return true;
    if (!file.Write(chunk.data(), got)) {
      reason = file.Reason();
      return false;
    }
  }
}

}  // namespace

CopyResult CopyReplacing(const ChunkReader& read, const FileTimes& times, const std::string& to,
                         std::string& reason) {
  FileReplacement file(to);
  if (!file.IsOpen()) {
    reason = file.Reason();
    return CopyResult::kFailed;
  }
  if (!CopyBytes(read, file, reason)) return CopyResult::kFailed;
  if (!file.SetTimes(times)) return CopyResult::kTimesNotKept;
  if (!file.Commit()) {
    reason = file.Reason();
    return CopyResult::kFailed;
  }
  return CopyResult::kCopied;
}
