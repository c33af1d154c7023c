// Files that are no regular file: a device whose read never ends, and a
// FIFO (a named pipe on Windows) whose read waits for a writer.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include "TempDir.h"

struct NotRegularFile {
  std::string path;            // native
  std::string kind;            // as the host's refusal names it
  std::shared_ptr<void> keep;  // what keeps the file open to clients
};

// The null or zero device, which reads without end (/dev/zero) or as empty (NUL).
inline NotRegularFile DeviceFile() {
#ifdef _WIN32
  return {"NUL", "a character device", nullptr};
#else
  return {"/dev/zero", "a character device", nullptr};
#endif
}

// A FIFO in `dir`; on Windows a named pipe of the process with a few
// instances listening, one for each open of it. Empty path when none could be made.
inline NotRegularFile FifoFile(const TempDir& dir) {
#ifdef _WIN32
  const std::string path = "\\\\.\\pipe\\" + std::filesystem::path(dir.path).filename().string();
  auto servers = std::make_shared<std::vector<HANDLE>>();
  for (int i = 0; i < 8; ++i) {
    const HANDLE server = CreateNamedPipeA(path.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, PIPE_UNLIMITED_INSTANCES,
                                           0, 0, 0, nullptr);
    if (server == INVALID_HANDLE_VALUE) return {};
    servers->push_back(server);
  }
  std::shared_ptr<void> keep(nullptr, [servers](void*) {
    for (HANDLE server : *servers) CloseHandle(server);
  });
  return {path, "a pipe", keep};
#else
  const std::string path = dir.Native("fifo");
  return {mkfifo(path.c_str(), 0600) == 0 ? path : std::string(), "a FIFO", nullptr};
#endif
}
