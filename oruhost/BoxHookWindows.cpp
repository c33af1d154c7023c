// The box hook on Windows: a CBT hook sees each message box as it is
// activated, reads its text, buttons and icon from its controls, and
// presses the answer's button by posting the command the click would send.
#include "oruhost/BoxHook.h"

#include <string>

namespace {

// The controls of a message box: its text and icon.
const int kBoxTextId = 0xFFFF;

BoxAnswer hostAnswer = nullptr;
HHOOK hook = nullptr;
HWND answeredBox = nullptr;  // open and answered: activated again, it is not answered twice

bool HasButton(HWND box, int id) { return GetDlgItem(box, id) != nullptr; }

UINT ButtonsOf(HWND box) {
  if (HasButton(box, IDABORT))
    return MB_ABORTRETRYIGNORE;
  if (HasButton(box, IDYES))
    return HasButton(box, IDCANCEL) ? MB_YESNOCANCEL : MB_YESNO;
  if (HasButton(box, IDRETRY))
    return MB_RETRYCANCEL;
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
    if (icon && icon == LoadIconA(nullptr, known.name))
      return known.flag;
  }
  return 0;
}

BOOL CALLBACK FindIcon(HWND control, LPARAM found) {
  if ((GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
    return TRUE;
  *reinterpret_cast<UINT*>(found) = IconFlag(reinterpret_cast<HICON>(SendMessageA(control, STM_GETICON, 0, 0)));
  return FALSE;
}

UINT IconOf(HWND box) {
  UINT flag = 0;
  EnumChildWindows(box, FindIcon, reinterpret_cast<LPARAM>(&flag));
  return flag;
}

std::string TextOf(HWND control) {
  const int length = GetWindowTextLengthA(control);
  std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(control, &text[0], static_cast<int>(text.size()))));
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
  const int button = hostAnswer(text.c_str(), ButtonsOf(box) | IconOf(box));
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
}

LRESULT CALLBACK WatchBoxes(int code, WPARAM wParam, LPARAM lParam) {
  const HWND window = reinterpret_cast<HWND>(wParam);
  if (code == HCBT_ACTIVATE && hostAnswer && window != answeredBox && IsMessageBox(window)) {
    answeredBox = window;
    AnswerBox(window);
  } else if (code == HCBT_DESTROYWND && window == answeredBox) {
    answeredBox = nullptr;
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

bool InstallBoxHook(BoxAnswer answer) {
  RemoveBoxHook();
  hook = SetWindowsHookExA(WH_CBT, WatchBoxes, nullptr, GetCurrentThreadId());
  hostAnswer = hook ? answer : nullptr;
  return hook != nullptr;
}

void RemoveBoxHook() {
  if (hook)
    UnhookWindowsHookEx(hook);
  hook = nullptr;
  hostAnswer = nullptr;
  answeredBox = nullptr;
}
