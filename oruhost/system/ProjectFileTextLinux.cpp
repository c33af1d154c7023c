// A project file read through its descriptor.
#include "oruhost/system/ProjectFileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "oruhost/system/FilePath.h"

namespace {

// Opens the path, checks the kind of the open file, and reads it in chunks only when it is a
// regular one. A failing step puts its cause in reason, and the result is false.
const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISDIR(mode)) return "a directory";
  return "a file of another kind";
}

bool ReadBounded(int file, std::size_t most, std::string& text, std::string& reason) {
  text.clear();
  char chunk[65536];
  while (text.size() < most) {
    const ssize_t got = read(file, chunk, sizeof chunk);
    // A signal that came before any data is no failure: the read is repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      reason = std::strerror(errno);
      return false;
    }
    if (got == 0) break;
    text.append(chunk, static_cast<std::size_t>(got));
  }
  // The last chunk can overshoot: with most at 100000, two full chunks give 131072 bytes, cut back
  // to 100000.
  if (text.size() > most) text.resize(most);
  return true;
}

}  // namespace

bool ReadProjectText(const std::string& path, std::size_t most, std::string& text, std::string& reason) {
  // Without O_NONBLOCK the open of a FIFO waits for a writer.
  const int file = open(FilePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) {
    reason = std::strerror(errno);
    return false;
  }
  struct stat status {};
  // The descriptor is checked, not the path, so the file checked is the one read.
  bool ok = fstat(file, &status) == 0;
  if (!ok)
    reason = std::strerror(errno);
  else if (!S_ISREG(status.st_mode)) {
    reason = std::string("it is ") + KindOf(status.st_mode) + ", not a regular file";
    ok = false;
  } else
    ok = ReadBounded(file, most, text, reason);
  close(file);
  return ok;
}
