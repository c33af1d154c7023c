// Output lines.
#include "document/OutputLines.h"

// Packs the text into a stack record, valid only during the callback.
void SendOutputLine(OutputCallback callback, int32_t kind, const std::string& text) {
  if (!callback) return;
  OutputLine line = {kind, 0, static_cast<uint32_t>(text.size()), text.c_str()};
  callback(&line);
}
