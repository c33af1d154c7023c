// oruhost sessions against the real plug-in and the bundle beside the
// program. Files the session names stay inside the scratch directory.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "FuzzSupport.h"
#include "oruhost/CommandLine.h"
#include "oruhost/Session.h"

namespace {

// A path that could lead out of the scratch directory.
bool MayLeaveScratchDir(const std::string& text) {
  return text.find('/') != std::string::npos || text.find("..") != std::string::npos;
}

void ClearScratchDir() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(ScratchDir(), ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const HostOptions options = DefaultOptions(ProgramDir());
  // Kept loaded between sessions: libFuzzer keeps the coverage counters of
  // every module it saw, and an unloaded plug-in's would be gone.
  static void* const pinned = dlopen(options.plugin.c_str(), RTLD_NOW | RTLD_NODELETE);
  FUZZ_CHECK(pinned);
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (MayLeaveScratchDir(text)) return -1;  // not kept in the corpus
  // The session's relative paths are taken in the scratch directory; the
  // fuzzer's own (corpus, crash files) where it was started.
  const int started = open(".", O_RDONLY | O_DIRECTORY);
  FUZZ_CHECK(started >= 0 && chdir(ScratchDir().c_str()) == 0);
  const SessionResult result = RunSession(options, text);
  FUZZ_CHECK(fchdir(started) == 0 && close(started) == 0);
  FUZZ_CHECK(result.status == kSessionOk || result.status == kSessionError || result.status == kPluginFailure);
  // A session error is never silent.
  if (result.status == kSessionError) FUZZ_CHECK(!result.errors.empty());
  ClearScratchDir();
  return 0;
}
