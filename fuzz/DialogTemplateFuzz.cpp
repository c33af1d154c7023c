// Dialog templates: parsed, then created with their controls, visited as a
// user would (focus through the tab stops, texts read) and destroyed.
#include <vector>

#include "FuzzSupport.h"
#include "dlgtemplate.h"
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

void VisitControls(HWND dialog) {
  std::vector<char> text(16);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    FUZZ_CHECK(GetParent(child) == dialog);
    const int length = GetWindowTextLengthA(child);
    FUZZ_CHECK(length >= 0);
    FUZZ_CHECK(GetWindowTextA(child, text.data(), static_cast<int>(text.size())) < static_cast<int>(text.size()));
  }
  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  HWND control = first;
  for (int step = 0; control && step < 64; ++step) {
    SetFocus(control);
    control = GetNextDlgTabItem(dialog, control, FALSE);
    if (control == first) break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DialogTemplate dialog;
  const bool parsed = ParseDialogTemplate(data, size, &dialog);
  if (parsed) CheckParse(dialog, size);
  HWND window = CreateDialogIndirectSized(nullptr, data, size, nullptr, nullptr, 0);
  if (!window) return 0;
  FUZZ_CHECK(parsed);
  VisitControls(window);
  DestroyWindow(window);
  FUZZ_CHECK(!IsWindow(window));
  return 0;
}
