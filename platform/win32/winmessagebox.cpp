// Message boxes through the handler the host installs.
#include "winmessagebox.h"

#include "installedboxhandler.h"

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
  // A box given no caption shows the system's.
  if (!caption) caption = "Error";
  return AnswerMessageBox(owner, text, caption, type);
}
