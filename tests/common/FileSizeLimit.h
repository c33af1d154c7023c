// Runs a piece of a test in a child process whose files cannot grow past a
// size: a write beyond it fails with EFBIG, as on a full disk. POSIX only:
// Windows has no such limit.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

// The child's exit status: `body`'s answer; -1 when it did not exit.
inline int RunWithFileSizeLimit(rlim_t bytes, const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);  // ignored, the write fails instead of ending the process
    const rlimit limit = {bytes, bytes};
    _exit(setrlimit(RLIMIT_FSIZE, &limit) == 0 ? body() : 100);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
