// The dialog manager's keyboard navigation: tab order, groups and
// IsDialogMessage.
#include <algorithm>

#include "windowrecord.h"
#include "winmessagebox.h"

namespace {

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)); }

bool IsReachable(HWND window) { return (StyleOf(window) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE; }

// A shown, enabled child with WS_EX_CONTROLPARENT is not a control itself:
// its controls take its place in the order.
void AppendControls(HWND parent, std::vector<HWND>* controls) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetWindowLongPtrA(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) {
      if (IsReachable(child)) AppendControls(child, controls);
    } else {
      controls->push_back(child);
    }
  }
}

std::vector<HWND> DialogControls(HWND dialog, BOOL previous) {
  std::vector<HWND> controls;
  AppendControls(dialog, &controls);
  if (previous) std::reverse(controls.begin(), controls.end());
  return controls;
}

// The first of controls[from, from + count) (wrapping) that satisfies take.
template <typename Take>
HWND FirstFrom(const std::vector<HWND>& controls, size_t from, size_t count, Take take) {
  for (size_t step = 0; step < count; ++step) {
    HWND candidate = controls[(from + step) % controls.size()];
    if (take(candidate)) return candidate;
  }
  return nullptr;
}

bool IsTabStop(HWND control) { return IsReachable(control) && (StyleOf(control) & WS_TABSTOP); }

// The focus moves by the dialog, which remembers it (WM_NEXTDLGCTL).
void MoveFocusTo(HWND dialog, HWND control) {
  if (control != nullptr) SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

BOOL Dialog_Key(HWND dialog, MSG* message) {
  HWND control = message->hwnd;
  LRESULT code = SendMessageA(control, WM_GETDLGCODE, message->wParam, reinterpret_cast<LPARAM>(message));
  if (code & DLGC_WANTALLKEYS) return FALSE;
  switch (message->wParam) {
    case VK_TAB:
      if (code & DLGC_WANTTAB) return FALSE;
      SendMessageA(dialog, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, FALSE);
      return TRUE;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if (code & DLGC_WANTARROWS) return FALSE;
      MoveFocusTo(dialog, GetNextDlgGroupItem(dialog, control, message->wParam == VK_LEFT || message->wParam == VK_UP));
      return TRUE;
    case VK_ESCAPE:
      SendMessageA(dialog, WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
      return TRUE;
    case VK_RETURN:
      SendMessageA(dialog, WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
      return TRUE;
    default: return FALSE;
  }
}

}  // namespace

// The search starts after control (before it, going back); a control not in
// the dialog starts it at the first one.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  if (!IsWindow(dialog)) return nullptr;
  std::vector<HWND> controls = DialogControls(dialog, previous);
  if (controls.empty()) return nullptr;
  auto at = std::find(controls.begin(), controls.end(), control);
  size_t from = at == controls.end() ? 0 : static_cast<size_t>(at - controls.begin()) + 1;
  return FirstFrom(controls, from, controls.size(), IsTabStop);
}

// A group runs from a WS_GROUP control to the next one, wrapping past the
// end of the dialog (a dialog without any is one group). The search wraps
// within it and answers control itself when nothing else can be reached.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  if (!IsWindow(dialog)) return nullptr;
  std::vector<HWND> controls = DialogControls(dialog, FALSE);
  auto at = std::find(controls.begin(), controls.end(), control);
  if (at == controls.end()) return FirstFrom(controls, 0, controls.size(), IsReachable);
  const size_t count = controls.size();
  auto starts = [&](size_t index) { return (StyleOf(controls[index % count]) & WS_GROUP) != 0; };
  size_t first = static_cast<size_t>(at - controls.begin());
  size_t back = 0;
  while (back < count && !starts(first + count - back)) ++back;
  first = back == count ? 0 : (first + count - back) % count;
  std::vector<HWND> group{controls[first]};
  for (size_t step = 1; step < count && !starts(first + step); ++step)
    group.push_back(controls[(first + step) % count]);
  if (previous) std::reverse(group.begin(), group.end());
  size_t own = static_cast<size_t>(std::find(group.begin(), group.end(), control) - group.begin());
  HWND next = FirstFrom(group, own + 1, group.size() - 1, IsReachable);
  return next != nullptr ? next : control;
}

BOOL IsDialogMessageA(HWND dialog, MSG* message) {
  if (message == nullptr || !IsWindow(dialog) || (message->hwnd != dialog && !IsChild(dialog, message->hwnd)))
    return FALSE;
  if (message->message == WM_KEYDOWN && Dialog_Key(dialog, message)) return TRUE;
  TranslateMessage(message);
  DispatchMessageA(message);
  return TRUE;
}
