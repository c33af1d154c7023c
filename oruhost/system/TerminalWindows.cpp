// A console on standard input: the console's own line editing and history
// (the arrow keys, F7), Ctrl-C taken by a handler of the process.
#include "oruhost/system/Terminal.h"

#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>

bool StandardInputIsTerminal() { return _isatty(_fileno(stdin)) != 0; }

// A console ends its input at Ctrl-Z alone on a line.
const char kEndOfInputKeys[] = "Ctrl-Z, then Enter";

namespace {

// Set by the handler, on a thread of its own.
HANDLE interruptEvent = nullptr;

// Ctrl-Break still ends the process at once.
BOOL WINAPI OnControl(DWORD type) {
  if (type != CTRL_C_EVENT) return FALSE;
  SetEvent(interruptEvent);
  return TRUE;
}

// How long a read the console ended waits for the handler to say why.
const DWORD kHandlerWait = 200;

}  // namespace

struct TerminalInput::State {
  std::string prompt;
};

TerminalInput::TerminalInput(const std::string& prompt) : state_(new State{prompt}) {
  interruptEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(OnControl, TRUE);
}

TerminalInput::~TerminalInput() {
  SetConsoleCtrlHandler(OnControl, FALSE);
  CloseHandle(interruptEvent);
  interruptEvent = nullptr;
}

// Ctrl-C ends the console's read as if the input ended; the handler tells the two apart.
TerminalInput::Read TerminalInput::ReadLine(std::string& line) {
  ResetEvent(interruptEvent);
  std::fflush(stdout);
  std::fputs(state_->prompt.c_str(), stderr);
  std::fflush(stderr);
  if (std::getline(std::cin, line)) return Read::kLine;
  if (WaitForSingleObject(interruptEvent, kHandlerWait) != WAIT_OBJECT_0) return Read::kEnd;
  std::cin.clear();
  ResetEvent(interruptEvent);
  std::fputs("\n", stderr);
  return Read::kAbandoned;
}

bool TerminalInput::TakeInterrupt() {
  const bool pressed = WaitForSingleObject(interruptEvent, 0) == WAIT_OBJECT_0;
  ResetEvent(interruptEvent);
  return pressed;
}
