// The message-box handler on Linux: one for the process, asked by
// MessageBoxA for every box.
#include "messageboxhandler.h"

#include <cstdio>

#include "installedboxhandler.h"

namespace {

MessageBoxHandler handler = nullptr;

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler newHandler) {
  MessageBoxHandler previous = handler;
  handler = newHandler;
  return previous;
}

int AnswerMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  if (handler) return handler(owner, text, caption, type);
  int answer = DefaultMessageBoxAnswer(type);
  std::fprintf(stderr, "[message box] %s: %s (type 0x%x, answered %d)\n", caption, text ? text : "",
               static_cast<unsigned>(type), answer);
  return answer;
}
