// The process's standard output while the plug-in runs. The plug-in echoes
// its output lines there, as to a console; a graphical host has none, so
// the echo goes nowhere, or (when shown) to standard error in UTF-8. The
// host's own lines keep the real standard output.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

class PluginConsole {
public:
  // raw: the echo is shown in the bytes the plug-in wrote (code page 932).
  PluginConsole(bool show, bool raw);
  ~PluginConsole();
  PluginConsole(const PluginConsole&) = delete;
  PluginConsole& operator=(const PluginConsole&) = delete;

  // Where the host writes its lines.
  FILE* HostOutput() const { return hostOutput_; }

private:
  // How the system's standard output is taken from the plug-in and its
  // text handed to Echo.
  struct Capture;

  // Echo text as the plug-in wrote it: whole lines are shown, the rest
  // waits for its line end (so that a character split between two writes
  // stays whole).
  void Echo(const char* data, size_t size);
  // The text after the last line end, as a line of its own.
  void EchoRest();
  void EchoLine(const std::string& line) const;

  bool raw_;
  FILE* hostOutput_ = stdout;         // the real standard output, put back at the end
  std::unique_ptr<Capture> capture_;  // while the echo is shown
  std::string pending_;               // echo text after its last line end
};
