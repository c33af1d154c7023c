// Standard output split between the host's lines and the plug-in's echo.
#include "oruhost/PluginConsole.h"

#include <fcntl.h>
#include <unistd.h>

#include "oruhost/TextFormat.h"

PluginConsole::PluginConsole(bool show, bool raw) : raw_(raw) {
  std::fflush(stdout);
  const int lines = dup(STDOUT_FILENO);
  FILE* out = lines >= 0 ? fdopen(lines, "w") : nullptr;
  if (!out) {
    // Without a stream of its own the host keeps standard output, and the echo stays in it.
    if (lines >= 0)
      close(lines);
    return;
  }
  hostOutput_ = out;
  const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nothing >= 0) {
    dup2(nothing, STDOUT_FILENO);
    close(nothing);
  }
  if (!show)
    return;
  // The plug-in writes through stdout: a stream that hands each line on.
  echo_ = fopencookie(this, "w", cookie_io_functions_t{nullptr, &EchoWrite, nullptr, &EchoClose});
  if (echo_) {
    previousStdout_ = stdout;
    stdout = echo_;
  }
}

PluginConsole::~PluginConsole() {
  if (echo_) {
    stdout = previousStdout_;
    std::fclose(echo_);
  }
  if (hostOutput_ != stdout) {
    std::fflush(hostOutput_);
    dup2(fileno(hostOutput_), STDOUT_FILENO);
    std::fclose(hostOutput_);
  }
}

// Texts are converted line by line, so that a character split between two
// writes stays whole.
ssize_t PluginConsole::EchoWrite(void* cookie, const char* data, size_t size) {
  auto* console = static_cast<PluginConsole*>(cookie);
  console->pending_.append(data, size);
  size_t start = 0;
  for (size_t end; (end = console->pending_.find('\n', start)) != std::string::npos; start = end + 1)
    console->EchoLine(console->pending_.substr(start, end - start));
  console->pending_.erase(0, start);
  return static_cast<ssize_t>(size);
}

int PluginConsole::EchoClose(void* cookie) {
  auto* console = static_cast<PluginConsole*>(cookie);
  if (!console->pending_.empty())
    console->EchoLine(console->pending_);
  console->pending_.clear();
  return 0;
}

void PluginConsole::EchoLine(const std::string& line) const {
  const std::string shown = ShowPluginText(line, raw_);
  std::fwrite(shown.data(), 1, shown.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}
