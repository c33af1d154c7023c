// The plug-in's standard output on Linux: a stream of the host's own in
// place of stdout, handing each write to the echo.
#include <fcntl.h>
#include <unistd.h>

#include "oruhost/system/PluginConsole.h"

struct PluginConsole::Capture {
  static ssize_t Write(void* cookie, const char* data, size_t size) {
    static_cast<PluginConsole*>(cookie)->Echo(data, size);
    return static_cast<ssize_t>(size);
  }
  static int Close(void* cookie) {
    static_cast<PluginConsole*>(cookie)->EchoRest();
    return 0;
  }

  FILE* echo;  // the stream the plug-in writes to
  FILE* previousStdout;
};

PluginConsole::PluginConsole(bool show, bool raw) : raw_(raw) {
  std::fflush(stdout);
  const int lines = dup(STDOUT_FILENO);
  FILE* out = lines >= 0 ? fdopen(lines, "w") : nullptr;
  if (!out) {
    // Without a stream of its own the host keeps standard output, and the echo stays in it.
    if (lines >= 0) close(lines);
    return;
  }
  hostOutput_ = out;
  const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nothing >= 0) {
    dup2(nothing, STDOUT_FILENO);
    close(nothing);
  }
  if (!show) return;
  FILE* echo = fopencookie(this, "w", cookie_io_functions_t{nullptr, &Capture::Write, nullptr, &Capture::Close});
  if (echo) {
    capture_.reset(new Capture{echo, stdout});
    stdout = echo;
  }
}

PluginConsole::~PluginConsole() {
  if (capture_) {
    stdout = capture_->previousStdout;
    std::fclose(capture_->echo);
  }
  if (hostOutput_ != stdout) {
    std::fflush(hostOutput_);
    dup2(fileno(hostOutput_), STDOUT_FILENO);
    std::fclose(hostOutput_);
  }
}
