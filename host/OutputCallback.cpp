// Output lines: to the host, then to the process's console output stream.
#include "host/OutputCallback.h"

#include <cstdio>

#include "host/Wisp.h"

void WispOutputCallback(const OutputLine* line) {
  if (!line) return;
  if (CWisp* wisp = GetWispInstance()) wisp->SendToHost(kMsgOutputLine, 0, reinterpret_cast<LPARAM>(line));
  std::fputs(line->text ? line->text : "", stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}
