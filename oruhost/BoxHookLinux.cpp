// The box hook over the layer's message-box handler.
#include "oruhost/BoxHook.h"

namespace {

// Sends message boxes to the host's answer function while the hook is in, turning a null text into
// an empty one.
BoxAnswer hostAnswer = nullptr;
MessageBoxHandler previousHandler = nullptr;

int AnswerBox(HWND, const char* text, const char*, UINT type) { return hostAnswer(text ? text : "", type); }

}  // namespace

bool InstallBoxHook(BoxAnswer answer) {
  // Set before the handler goes in, because AnswerBox calls it without a null check.
  hostAnswer = answer;
  previousHandler = SetMessageBoxHandler(AnswerBox);
  return true;
}

void RemoveBoxHook() {
  SetMessageBoxHandler(previousHandler);
  previousHandler = nullptr;
  hostAnswer = nullptr;
}
