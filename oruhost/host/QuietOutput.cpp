// The output lines --quiet keeps.
#include "oruhost/host/QuietOutput.h"

bool QuietLeavesOut(const std::string& line) {
  for (const char* head : {"= ", "line 1 ", "add ", "remove "}) {
    if (line.compare(0, std::char_traits<char>::length(head), head) == 0) return true;
  }
  return false;
}

std::function<void(const std::string&)> QuietSink(std::function<void(const std::string&)> out) {
  return [out = std::move(out)](const std::string& line) {
    if (!QuietLeavesOut(line)) out(line);
  };
}
