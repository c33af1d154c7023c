// Reading a whole file through its descriptor: a rename over it never stops a read.
#include "fileread.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

WholeFileRead ReadAll(int file, std::string& bytes) {
  struct stat status {};
  if (fstat(file, &status) != 0) return WholeFileRead::kReadFailed;
  if (!S_ISREG(status.st_mode)) return WholeFileRead::kNotRegular;
  bytes.clear();
  char chunk[65536];
  for (;;) {
    const ssize_t got = read(file, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return WholeFileRead::kReadFailed;
    if (got == 0) return WholeFileRead::kRead;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace

WholeFileRead ReadWholeFile(const std::string& nativePath, std::string& bytes) {
  // Without O_NONBLOCK the open of a FIFO waits for a writer; a regular file reads as ever.
  const int file = open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return WholeFileRead::kNotOpened;
  const WholeFileRead result = ReadAll(file, bytes);
  close(file);
  return result;
}
