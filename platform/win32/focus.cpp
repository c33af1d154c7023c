// Keyboard focus, the active window and dialog tab order.
#include <algorithm>

#include "windowrecord.h"
#include "winmodule.h"

namespace {
HWND focusWindow = nullptr;
HWND activeWindow = nullptr;
}  // namespace

void ForgetFocusAndActivation(HWND window) {
  if (focusWindow == window) focusWindow = nullptr;
  if (activeWindow == window) activeWindow = nullptr;
}

// The focus changes first, then the old window hears WM_KILLFOCUS and the new
// one WM_SETFOCUS, unless a handler moved the focus on meanwhile.
HWND SetFocus(HWND window) {
  if (window != nullptr && !IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  HWND previous = focusWindow;
  if (previous == window) return previous;
  focusWindow = window;
  if (previous != nullptr && IsWindow(previous)) {
    SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    if (focusWindow != window) return previous;
  }
  if (window != nullptr) SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return previous;
}

HWND GetFocus() { return focusWindow; }

HWND SetActiveWindow(HWND window) {
  if (window != nullptr && !IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  HWND previous = activeWindow;
  if (previous == window) return previous;
  activeWindow = window;
  if (previous != nullptr && IsWindow(previous))
    SendMessageA(previous, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(window));
  if (window != nullptr && activeWindow == window)
    SendMessageA(window, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(previous));
  return previous;
}

HWND GetActiveWindow() { return activeWindow; }

// The next (or previous) visible, enabled WS_TABSTOP control of the dialog,
// wrapping around; the dialog's nested children are not entered.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  const WindowRecord* record = FindWindowRecord(dialog);
  if (record == nullptr) return nullptr;
  std::vector<HWND> order = record->children;
  if (previous) std::reverse(order.begin(), order.end());
  auto start = std::find(order.begin(), order.end(), control);
  size_t first = start == order.end() ? 0 : static_cast<size_t>(start - order.begin()) + 1;
  for (size_t step = 0; step < order.size(); ++step) {
    HWND candidate = order[(first + step) % order.size()];
    const WindowRecord* child = FindWindowRecord(candidate);
    if ((child->style & (WS_TABSTOP | WS_VISIBLE | WS_DISABLED)) == (WS_TABSTOP | WS_VISIBLE)) return candidate;
  }
  return nullptr;
}
