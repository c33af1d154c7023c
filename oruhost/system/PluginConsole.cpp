// The plug-in's echo shown line by line.
#include "oruhost/system/PluginConsole.h"

#include "oruhost/host/TextFormat.h"

// Cuts the plug-in's output into lines, however its writes are divided, and shows them on standard
// error.
void PluginConsole::Echo(const char* data, size_t size) {
  pending_.append(data, size);
  size_t start = 0;
  for (size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1)
    EchoLine(pending_.substr(start, end - start));
  // After "ab\ncd" the line "ab" has been shown and "cd" stays for the next write or EchoRest.
  pending_.erase(0, start);
}

void PluginConsole::EchoRest() {
  if (!pending_.empty()) EchoLine(pending_);
  pending_.clear();
}

void PluginConsole::EchoLine(const std::string& line) const {
  const std::string shown = ShowPluginText(line, raw_) + "\n";
  std::fwrite(shown.data(), 1, shown.size(), stderr);
  std::fflush(stderr);
}
