// Dialog templates: parsed, then created with their controls, their texts
// read, keys pressed as a user would, and destroyed.
#include <vector>

#include "FuzzSupport.h"
#include "dialogfromtemplate.h"
#include "dialogtemplate.h"
#include "windows.h"

namespace {

// Sizes of the controls the parse found, checked against the bytes they came from.
void CheckParse(const DialogTemplate& dialog, size_t size) {
  FUZZ_CHECK(dialog.caption.size() * 2 < size && dialog.typeface.size() * 2 < size);
  for (const DialogItemTemplate& item : dialog.items) {
    FUZZ_CHECK(item.creationData.size() < size && item.text.name.size() * 2 < size);
    DialogTextToAnsi(item.text.name);
  }
  DialogTextToAnsi(dialog.caption);
}

void ReadTexts(HWND dialog) {
  std::vector<char> text(16);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    FUZZ_CHECK(GetParent(child) == dialog);
    FUZZ_CHECK(GetWindowTextLengthA(child) >= 0);
    FUZZ_CHECK(GetWindowTextA(child, text.data(), static_cast<int>(text.size())) < static_cast<int>(text.size()));
  }
}

// Delivers what is queued as a modeless dialog's message loop does; the queue must run dry.
void RunMessageLoop(HWND dialog) {
  MSG message;
  int taken = 0;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    FUZZ_CHECK(++taken < 10000);
    if (IsWindow(dialog) && IsDialogMessageA(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// A user going through the controls: focus keys, edit keys, typing, the
// space bar, and Enter and Escape last.
void PressKeys(HWND dialog) {
  const WPARAM keys[] = {VK_TAB,  VK_TAB,    VK_DOWN, VK_UP, VK_RIGHT, VK_SPACE, VK_HOME,   VK_END,
                         VK_BACK, VK_DELETE, 'A',     '7',   VK_LEFT,  VK_TAB,   VK_RETURN, VK_ESCAPE};
  for (WPARAM key : keys) {
    if (!IsWindow(dialog)) return;
    HWND focus = GetFocus() ? GetFocus() : dialog;
    PostMessageA(focus, WM_KEYDOWN, key, 0);
    PostMessageA(focus, WM_KEYUP, key, 0);
    RunMessageLoop(dialog);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DialogTemplate dialog;
  const bool parsed = ParseDialogTemplate(data, size, &dialog);
  if (parsed) CheckParse(dialog, size);
  HWND window = CreateDialogFromTemplate(nullptr, data, size, nullptr, nullptr, 0);
  if (!window) return 0;
  FUZZ_CHECK(parsed);
  ReadTexts(window);
  PressKeys(window);
  if (IsWindow(window)) DestroyWindow(window);
  FUZZ_CHECK(!IsWindow(window));
  return 0;
}
