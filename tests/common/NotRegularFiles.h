// Files that are no regular file: a device whose read never ends, and a
// FIFO whose open waits for a writer.
#pragma once

#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "TempDir.h"

struct NotRegularFile {
  std::string path;  // native
  std::string kind;  // as the refusal names it
};

// The null or zero device, which reads without end (/dev/zero) or as empty (NUL).
inline NotRegularFile DeviceFile() {
#ifdef _WIN32
  return {"NUL", "a character device"};
#else
  return {"/dev/zero", "a character device"};
#endif
}

// A FIFO in `dir`; Windows has none in its file system (empty path there).
inline NotRegularFile FifoFile(const TempDir& dir) {
#ifdef _WIN32
  (void)dir;
  return {};
#else
  const std::string path = dir.Native("fifo");
  return {mkfifo(path.c_str(), 0600) == 0 ? path : std::string(), "a FIFO"};
#endif
}
