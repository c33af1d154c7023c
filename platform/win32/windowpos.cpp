// Placement, visibility and enabled state of windows.
#include <algorithm>

#include "windowrecord.h"
#include "winmodule.h"

namespace {

// Relinks the window in its sibling list, where index 0 is topmost. With siblings {A, B, C},
// placing A after C erases A to give {B, C}, then inserts it behind C to give {B, C, A}.
void MoveInZOrder(const WindowRecord& record, HWND insertAfter) {
  std::vector<HWND>& siblings = SiblingsOf(record);
  // Both refusals come before the erase, so a window that cannot be placed keeps its old position.
  // Placing a window after itself must stop here, because its handle would no longer be found once
  // erased.
  if (insertAfter == record.handle) return;
  if (insertAfter != HWND_TOP && insertAfter != HWND_BOTTOM &&
      std::find(siblings.begin(), siblings.end(), insertAfter) == siblings.end())
    return;
  // The insert position is looked up only after this erase, which shifts the later elements and
  // would make an earlier iterator useless.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), record.handle), siblings.end());
  if (insertAfter == HWND_TOP)
    siblings.insert(siblings.begin(), record.handle);
  else if (insertAfter == HWND_BOTTOM)
    siblings.push_back(record.handle);
  else
    siblings.insert(std::find(siblings.begin(), siblings.end(), insertAfter) + 1, record.handle);
}

// Disabling a window takes the focus out of it.
void MoveFocusOutOf(HWND window, HWND to) {
  HWND focus = GetFocus();
  // The focus may sit on a control several levels below the window, so the whole chain of parents
  // is tested.
  if (focus != nullptr && IsSelfOrDescendant(window, focus)) SetFocus(to);
}

// The frame is calculated again when the size or the frame changed; a move
// carries the client area along. The flags tell what became of it.
void UpdateClientRect(WindowRecord& record, const RECT& oldRect, UINT& flags) {
  // A copy, because record.client is overwritten below and the old values are still needed for the
  // comparison.
  const RECT before = record.client;
  if (!(flags & SWP_NOSIZE) || (flags & SWP_FRAMECHANGED)) {
    record.client = CalculateClientRect(record);
  } else {
    // A window whose left edge goes from 10 to 25 gives dx = 15, so a client area that began at 13
    // now begins at 28 with its size unchanged.
    LONG dx = record.rect.left - oldRect.left, dy = record.rect.top - oldRect.top;
    record.client = RECT{before.left + dx, before.top + dy, before.right + dx, before.bottom + dy};
  }
  const RECT& after = record.client;
  // flags is the caller's WINDOWPOS field, so the bits added here reach the window with
  // WM_WINDOWPOSCHANGED.
  if (after.right - after.left == before.right - before.left && after.bottom - after.top == before.bottom - before.top)
    flags |= SWP_NOCLIENTSIZE;
  if (after.left == before.left && after.top == before.top) flags |= SWP_NOCLIENTMOVE;
}

}  // namespace

RECT CalculateClientRect(const WindowRecord& record) {
  // The insets are widths per side, not coordinates, so left and top are added while right and
  // bottom are subtracted.
  RECT insets = NonClientInsets(record.style, record.exStyle);
  RECT client{record.rect.left + insets.left, record.rect.top + insets.top, record.rect.right - insets.right,
              record.rect.bottom - insets.bottom};
  // A window narrower than its frame gets an empty client area, not an inverted one. With edges 0
  // and 4 and insets of 3, left is 3 and right would be 1, so right is raised to 3.
  client.right = std::max(client.right, client.left);
  client.bottom = std::max(client.bottom, client.top);
  return client;
}

// Each client rectangle is relative to the parent's client area, so the offsets add up on the way
// to the top-level window. A child client at (5, 6) in a top-level client at (100, 80) gives (105,
// 86). A handle without a record gives (0, 0).
POINT ClientOriginOnScreen(HWND window) {
  POINT origin{0, 0};
  for (const WindowRecord* record = FindWindowRecord(window); record != nullptr;
       record = FindWindowRecord(record->parent)) {
    origin.x += record->client.left;
    origin.y += record->client.top;
  }
  return origin;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  WINDOWPOS position{window, insertAfter, x, y, std::max(cx, 0), std::max(cy, 0), flags};
  // The parts that do not change are filled with the current values, so a WM_WINDOWPOSCHANGING
  // handler reads a complete rectangle.
  if (flags & SWP_NOMOVE) {
    position.x = record->rect.left;
    position.y = record->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    position.cx = record->rect.right - record->rect.left;
    position.cy = record->rect.bottom - record->rect.top;
  }
  if (!(flags & SWP_NOSENDCHANGING)) {
    // The handler may edit position or destroy the window. The record is therefore looked up
    // again, and from here on position.flags counts, not the flags argument.
    SendMessageA(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
    record = FindWindowRecord(window);
    if (record == nullptr) return FALSE;
  }
  // Taken after the message, since a handler may itself have moved the window.
  const RECT oldRect = record->rect;
  if (!(position.flags & SWP_NOMOVE)) {
    // Right and bottom move first because they need the old left and top. With left 10, right 110
    // and x 30, right becomes 130 and then left 30, keeping the width of 100; in the other order
    // the difference would be 0.
    record->rect.right += position.x - record->rect.left;
    record->rect.bottom += position.y - record->rect.top;
    record->rect.left = position.x;
    record->rect.top = position.y;
  }
  if (!(position.flags & SWP_NOSIZE)) {
    // Measured from the left edge already moved above. The size is clamped again because the
    // handler may have written a negative one.
    record->rect.right = record->rect.left + std::max(position.cx, 0);
    record->rect.bottom = record->rect.top + std::max(position.cy, 0);
  }
  UpdateClientRect(*record, oldRect, position.flags);
  if (!(position.flags & SWP_NOZORDER)) MoveInZOrder(*record, position.hwndInsertAfter);
  if (position.flags & SWP_SHOWWINDOW) record->style |= WS_VISIBLE;
  if (position.flags & SWP_HIDEWINDOW) record->style &= ~WS_VISIBLE;  // the focus stays, as under Wine
  // The record is not used after this call, as the handler may destroy the window.
  SendMessageA(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
  return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  // SWP_NOZORDER matters here: without it the null insertAfter would equal HWND_TOP and raise the
  // window.
  return SetWindowPos(window, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL GetWindowRect(HWND window, RECT* rect) {
  const WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr || rect == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // A top-level window has no parent, so the origin is (0, 0) and its rectangle is already in
  // screen coordinates.
  POINT origin = ClientOriginOnScreen(record->parent);
  const RECT& own = record->rect;
  *rect = RECT{own.left + origin.x, own.top + origin.y, own.right + origin.x, own.bottom + origin.y};
  return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
  const WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr || rect == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  const RECT& client = record->client;
  *rect = RECT{0, 0, client.right - client.left, client.bottom - client.top};
  return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point) {
  if (!IsWindow(window) || point == nullptr) return FALSE;
  POINT origin = ClientOriginOnScreen(window);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

BOOL ScreenToClient(HWND window, POINT* point) {
  if (!IsWindow(window) || point == nullptr) return FALSE;
  POINT origin = ClientOriginOnScreen(window);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  if ((from != nullptr && !IsWindow(from)) || (to != nullptr && !IsWindow(to))) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  POINT fromOrigin = from != nullptr ? ClientOriginOnScreen(from) : POINT{0, 0};
  POINT toOrigin = to != nullptr ? ClientOriginOnScreen(to) : POINT{0, 0};
  // One offset serves all points. From an origin of (105, 86) to one of (100, 80) it is (5, 6), so
  // the point (1, 1) becomes (6, 7). A null window stands for the screen.
  LONG dx = fromOrigin.x - toOrigin.x;
  LONG dy = fromOrigin.y - toOrigin.y;
  for (UINT i = 0; points != nullptr && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // The low 16 bits of dx and dy are packed into one value. Two windows with the same origin also
  // give 0, so 0 alone does not mean failure.
  return MAKELONG(dx, dy);
}

// SW_SHOW and SW_SHOWNORMAL also activate a top-level window, shown before
// or not.
BOOL ShowWindow(HWND window, int command) {
  WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // Kept in a local because it is the result even when a handler destroys the window on the way.
  bool wasVisible = (record->style & WS_VISIBLE) != 0;
  bool show = command != SW_HIDE;
  bool activate = (command == SW_SHOW || command == SW_SHOWNORMAL) && !(record->style & WS_CHILD);
  if (wasVisible != show) {
    SendMessageA(window, WM_SHOWWINDOW, show, 0);
    // WM_SHOWWINDOW can run code that destroys the window, so the old pointer must not be used
    // again. The same holds after SendSizeAndMove.
    record = FindWindowRecord(window);
    if (record == nullptr) return wasVisible;
    if (show) {
      record->style |= WS_VISIBLE;
      if (record->needsSize) SendSizeAndMove(window);
      record = FindWindowRecord(window);
      if (record == nullptr) return wasVisible;
    } else {
      record->style &= ~WS_VISIBLE;
      // Only the focus itself goes to the parent; a control inside keeps it
      // while hidden and has it again when shown.
      if (GetFocus() == window) SetFocus(record->parent);
    }
  }
  if (activate) SetActiveWindow(window);
  return wasVisible;
}

BOOL IsWindowVisible(HWND window) {
  const WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr) return FALSE;
  // One hidden ancestor is enough for FALSE: a button with WS_VISIBLE inside a hidden dialog is
  // not visible.
  for (; record != nullptr; record = FindWindowRecord(record->parent)) {
    if (!(record->style & WS_VISIBLE)) return FALSE;
  }
  return TRUE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
  WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  bool wasDisabled = (record->style & WS_DISABLED) != 0;
  // The ! turns any nonzero enable into a plain bool. Disabling a disabled window compares true
  // with true and returns without sending WM_ENABLE.
  if (wasDisabled == !enable) return wasDisabled;
  if (enable) {
    record->style &= ~WS_DISABLED;
  } else {
    // The style changes before the focus moves, so code run by the focus change already finds the
    // window disabled.
    record->style |= WS_DISABLED;
    MoveFocusOutOf(window, nullptr);
  }
  SendMessageA(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
  // The result is the former disabled state, not success: enabling a disabled window returns TRUE.
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
  const WindowRecord* record = FindWindowRecord(window);
  // Only the window's own bit counts; unlike IsWindowVisible, this does not ask the ancestors.
  return record != nullptr && !(record->style & WS_DISABLED);
}
