// Copying into a file replacement, chunk by chunk.
#include "replacingcopy.h"

#include <algorithm>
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

// Reads until `buffer` is full or the end; false when a read fails.
bool Fill(const ChunkReader& read, std::vector<char>& buffer, std::size_t& filled) {
  filled = 0;
  std::string reason;
  while (filled < buffer.size()) {
    std::size_t got = 0;
    if (!read(buffer.data() + filled, buffer.size() - filled, got, reason)) return false;
    if (got == 0) break;
    filled += got;
  }
  return true;
}

}  // namespace

bool SameBytes(const ChunkReader& one, const ChunkReader& other) {
  std::vector<char> first(65536), second(65536);
  for (;;) {
    std::size_t firstGot = 0, secondGot = 0;
    if (!Fill(one, first, firstGot) || !Fill(other, second, secondGot) || firstGot != secondGot ||
        !std::equal(first.begin(), first.begin() + firstGot, second.begin()))
      return false;
    if (firstGot < first.size()) return true;
  }
}

CopyResult CopyReplacing(const ChunkReader& read, const FileTimes& times, const std::string& to, std::string& reason) {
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
