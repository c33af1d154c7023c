// The process's standard output while the plug-in runs. The plug-in echoes
// its output lines there, as to a console; a graphical host has none, so
// the echo goes nowhere, or (when shown) to standard error in UTF-8. The
// host's own lines keep the real standard output.
#pragma once

#include <cstdio>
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
  static ssize_t EchoWrite(void* cookie, const char* data, size_t size);
  static int EchoClose(void* cookie);
  void EchoLine(const std::string& line) const;

  bool raw_;
  FILE* hostOutput_ = stdout;   // the real standard output, put back at the end
  FILE* echo_ = nullptr;         // the stream the plug-in writes to, when shown
  FILE* previousStdout_ = nullptr;
  std::string pending_;          // echo text after its last line end
};
