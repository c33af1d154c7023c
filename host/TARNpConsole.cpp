// Closing the console stream when one was opened.
#include "host/TARNpConsole.h"

TARNpConsole::TARNpConsole() : stream(nullptr), open(0) {}

TARNpConsole::~TARNpConsole() {
  if (!open) return;
  // There is no console window to detach from here; closing the stream is all.
  std::fclose(stream);
  stream = nullptr;
  open = 0;
}
