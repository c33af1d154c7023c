// Sessions in the fenced directory.
#include "FencedSession.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include "FuzzSupport.h"

SessionResult RunFencedSession(const HostOptions& options, const std::string& text) {
  // Kept loaded between sessions: libFuzzer keeps the coverage counters of
  // every module it saw, and an unloaded plug-in's would be gone.
  static void* const pinned = dlopen(options.plugin.c_str(), RTLD_NOW | RTLD_NODELETE);
  FUZZ_CHECK(pinned);
  const int started = open(".", O_RDONLY | O_DIRECTORY);
  FUZZ_CHECK(started >= 0 && chdir(FencedDir().c_str()) == 0);
  const SessionResult result = RunSession(options, text);
  FUZZ_CHECK(fchdir(started) == 0 && close(started) == 0);
  return result;
}
