// The box hook over the layer's message-box handler.
#include "oruhost/host/BoxHook.h"

#include "messageboxhandler.h"

namespace {

BoxAnswer hostAnswer = nullptr;
MessageBoxHandler previousHandler = nullptr;

int AnswerBox(HWND, const char* text, const char*, UINT type) { return hostAnswer(text ? text : "", type); }

}  // namespace

bool InstallBoxHook(BoxAnswer answer) {
  hostAnswer = answer;
  SetLastError(ERROR_SUCCESS);
  previousHandler = SetMessageBoxHandler(AnswerBox);
  return GetLastError() == ERROR_SUCCESS;
}

void RemoveBoxHook() {
  SetMessageBoxHandler(previousHandler);
  previousHandler = nullptr;
  hostAnswer = nullptr;
}
