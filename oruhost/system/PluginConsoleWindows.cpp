// The plug-in's standard output on Windows: the C runtime's descriptor 1,
// which the plug-in shares with the host, moved onto a pipe that a reader
// thread empties into the echo (or onto NUL when the echo is not shown).
#include <fcntl.h>
#include <io.h>

#include <thread>

#include "oruhost/system/PluginConsole.h"

struct PluginConsole::Capture {
  std::thread reader;
};

namespace {

const int kStdout = 1;

// The descriptor moved onto another file: the old one's copy is closed.
void MoveStdout(int file) {
  if (file < 0) return;
  _dup2(file, kStdout);
  _close(file);
}

}  // namespace

PluginConsole::PluginConsole(bool show, bool raw) : raw_(raw) {
  std::fflush(stdout);
  const int lines = _dup(kStdout);
  FILE* out = lines >= 0 ? _fdopen(lines, "wb") : nullptr;
  if (!out) {
    // Without a stream of its own the host keeps standard output, and the echo stays in it.
    if (lines >= 0) _close(lines);
    return;
  }
  hostOutput_ = out;
  int ends[2];
  if (!show || _pipe(ends, 4096, _O_BINARY | _O_NOINHERIT) != 0) {
    MoveStdout(_open("NUL", _O_WRONLY | _O_BINARY));
    return;
  }
  MoveStdout(ends[1]);
  capture_.reset(new Capture{std::thread([this, from = ends[0]] {
    char data[512];
    for (int size; (size = _read(from, data, sizeof data)) > 0;) Echo(data, static_cast<size_t>(size));
    _close(from);
  })});
}

PluginConsole::~PluginConsole() {
  if (hostOutput_ == stdout) return;
  std::fflush(stdout);
  std::fflush(hostOutput_);
  // Putting the real output back closes the pipe's last writing end: the reader sees its end.
  _dup2(_fileno(hostOutput_), kStdout);
  std::fclose(hostOutput_);
  if (capture_) {
    capture_->reader.join();
    EchoRest();
  }
}
