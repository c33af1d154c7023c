// The message-box handler on Windows: a CBT hook on the thread that set it
// sees each message box as it is activated, reads its owner, text, caption,
// buttons and icon from the box and its controls, and presses the
// handler's answer by posting the command the click would send.
#include "messageboxhandler.h"

#include <string>

namespace {

// The control of a message box that holds its text.
const int kBoxTextId = 0xFFFF;

MessageBoxHandler handler = nullptr;
HHOOK hook = nullptr;
HWND answeredBox = nullptr;  // open and answered: activated again, it is not answered twice

bool HasButton(HWND box, int id) { return GetDlgItem(box, id) != nullptr; }

UINT ButtonsOf(HWND box) {
  if (HasButton(box, IDABORT)) return MB_ABORTRETRYIGNORE;
  if (HasButton(box, IDYES)) return HasButton(box, IDCANCEL) ? MB_YESNOCANCEL : MB_YESNO;
  if (HasButton(box, IDRETRY)) return MB_RETRYCANCEL;
  return HasButton(box, IDCANCEL) ? MB_OKCANCEL : MB_OK;
}

// The system icons a box shows are the shared ones LoadIcon answers.
UINT IconFlag(HICON icon) {
  const struct {
    LPCSTR name;
    UINT flag;
  } kIcons[] = {{IDI_HAND, MB_ICONHAND},
                {IDI_QUESTION, MB_ICONQUESTION},
                {IDI_EXCLAMATION, MB_ICONEXCLAMATION},
                {IDI_ASTERISK, MB_ICONASTERISK}};
  for (const auto& known : kIcons) {
    if (icon && icon == LoadIconA(nullptr, known.name)) return known.flag;
  }
  return 0;
}

BOOL CALLBACK FindIcon(HWND control, LPARAM found) {
  if ((GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) return TRUE;
  *reinterpret_cast<UINT*>(found) = IconFlag(reinterpret_cast<HICON>(SendMessageA(control, STM_GETICON, 0, 0)));
  return FALSE;
}

UINT IconOf(HWND box) {
  UINT flag = 0;
  EnumChildWindows(box, FindIcon, reinterpret_cast<LPARAM>(&flag));
  return flag;
}

std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, &text[0], static_cast<int>(text.size()))));
  return text;
}

// A message box is a dialog with the box's text control.
bool IsMessageBox(HWND window) {
  char className[16] = {};
  return GetClassNameA(window, className, sizeof className) > 0 && std::string(className) == "#32770" &&
         GetDlgItem(window, kBoxTextId) != nullptr;
}

void AnswerBox(HWND box) {
  const std::string text = TextOf(GetDlgItem(box, kBoxTextId));
  const std::string caption = TextOf(box);
  const int button = handler(GetWindow(box, GW_OWNER), text.c_str(), caption.c_str(), ButtonsOf(box) | IconOf(box));
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
}

LRESULT CALLBACK WatchBoxes(int code, WPARAM wParam, LPARAM lParam) {
  const HWND window = reinterpret_cast<HWND>(wParam);
  if (code == HCBT_ACTIVATE && handler && window != answeredBox && IsMessageBox(window)) {
    answeredBox = window;
    AnswerBox(window);
  } else if (code == HCBT_DESTROYWND && window == answeredBox) {
    answeredBox = nullptr;
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

void RemoveHook() {
  if (hook) UnhookWindowsHookEx(hook);
  hook = nullptr;
  answeredBox = nullptr;
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler newHandler) {
  const MessageBoxHandler previous = handler;
  if (!newHandler) {
    RemoveHook();
  } else {
    // The calling thread's hook replaces the last one only once it is set.
    const HHOOK threadHook = SetWindowsHookExA(WH_CBT, WatchBoxes, nullptr, GetCurrentThreadId());
    if (!threadHook) return previous;
    RemoveHook();
    hook = threadHook;
  }
  handler = newHandler;
  return previous;
}
