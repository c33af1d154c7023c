// Keyboard focus and the active window.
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

namespace {

// A disabled window, or one inside a disabled window, cannot take the focus
// (Wine's SetFocus answers null then and leaves the focus where it is).
bool CanTakeFocus(HWND window) {
  for (const WindowRecord* record = FindWindowRecord(window); record != nullptr;
       record = FindWindowRecord(record->parent)) {
    if (record->style & WS_DISABLED) return false;
  }
  return true;
}

// The window at the top of window's parent chain.
HWND TopLevelOf(HWND window) {
  const WindowRecord* record = FindWindowRecord(window);
  while (record != nullptr && (record->style & WS_CHILD) && FindWindowRecord(record->parent) != nullptr)
    record = FindWindowRecord(record->parent);
  return record != nullptr ? record->handle : nullptr;
}

}  // namespace

// The window's top-level window is activated first; then the focus changes,
// the old window hears WM_KILLFOCUS and the new one WM_SETFOCUS, unless a
// handler moved the focus on meanwhile.
HWND SetFocus(HWND window) {
  if (window != nullptr && !IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (window != nullptr && !CanTakeFocus(window)) return nullptr;
  HWND top = TopLevelOf(window);
  if (top != nullptr && top != activeWindow) {
    SetActiveWindow(top);
    if (!IsWindow(window) || activeWindow != top) return nullptr;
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
