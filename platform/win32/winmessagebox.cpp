// Message boxes through the handler the host installs.
#include "winmessagebox.h"

#include <cstdio>

#include "messageboxhandler.h"

namespace {

MessageBoxHandler handler = nullptr;

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler newHandler) {
  MessageBoxHandler previous = handler;
  handler = newHandler;
  return previous;
}

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
  // A box given no caption shows the system's.
  if (!caption) caption = "Error";
  if (handler) return handler(owner, text, caption, type);
  int answer = DefaultMessageBoxAnswer(type);
  std::fprintf(stderr, "[message box] %s: %s (type 0x%x, answered %d)\n", caption, text ? text : "",
               static_cast<unsigned>(type), answer);
  return answer;
}
