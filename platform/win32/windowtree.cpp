// The window tree: parents, children in Z order, control ids and texts.
#include <algorithm>

#include "windowrecord.h"
#include "winmodule.h"

// Climbs from window through its parents until it meets ancestor, starting with window itself.
// Owners are not followed, and a handle without a record gives false.
bool IsSelfOrDescendant(HWND ancestor, HWND window) {
  for (const WindowRecord* record = FindWindowRecord(window); record != nullptr;
       record = FindWindowRecord(record->parent)) {
    if (record->handle == ancestor) return true;
  }
  return false;
}

HWND GetWindow(HWND window, UINT relation) {
  const WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // The list is in Z order, so the front element is the topmost child.
  if (relation == GW_CHILD) return record->children.empty() ? nullptr : record->children.front();
  if (relation == GW_OWNER) return record->owner;
  const std::vector<HWND>& siblings = SiblingsOf(*record);
  // The window must be linked among its siblings, because the cases below step from this iterator
  // without testing it. With {A, B, C}, the next of B is C, its previous is A, and the next of C
  // is null.
  auto self = std::find(siblings.begin(), siblings.end(), window);
  switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return self + 1 == siblings.end() ? nullptr : *(self + 1);
    case GW_HWNDPREV: return self == siblings.begin() ? nullptr : *(self - 1);
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
  }
}

HWND GetParent(HWND window) {
  const WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // A child has a parent and a top-level window may have an owner, so one result covers both.
  return record->parent != nullptr ? record->parent : record->owner;
}

BOOL IsChild(HWND parent, HWND window) {
  const WindowRecord* record = FindWindowRecord(window);
  // The climb starts at the parent, so a window does not count as its own child.
  return record != nullptr && record->parent != nullptr && IsSelfOrDescendant(parent, record->parent);
}

HWND GetDlgItem(HWND dialog, int id) {
  const WindowRecord* record = FindWindowRecord(dialog);
  if (record == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  for (HWND child : record->children) {
    // When ids repeat, the topmost child wins, so a change of Z order can change the result.
    if (static_cast<int>(FindWindowRecord(child)->id) == id) return child;
  }
  return nullptr;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND control = GetDlgItem(dialog, id);
  // A missing control gives 0, which the caller cannot tell from a message answered with 0.
  return control != nullptr ? SendMessageA(control, message, wParam, lParam) : 0;
}

int GetDlgCtrlID(HWND window) { return static_cast<int>(GetWindowLongPtrA(window, GWLP_ID)); }

int GetWindowTextA(HWND window, char* text, int textMax) {
  if (text == nullptr || textMax <= 0) return 0;
  // The buffer holds an empty string even if the window procedure writes nothing.
  text[0] = '\0';
  return static_cast<int>(
      SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(textMax), reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLengthA(HWND window) { return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0)); }

BOOL SetWindowTextA(HWND window, const char* text) {
  if (!IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}

void NotifyParent(HWND control, WORD code) {
  const WindowRecord* record = FindWindowRecord(control);
  if (record == nullptr || record->parent == nullptr) return;
  // The low word carries the id and the high word the code, so only 16 bits of the id arrive. Id
  // 1001 with code 2 gives 2 * 65536 + 1001 = 132073.
  SendMessageA(record->parent, WM_COMMAND, MAKEWPARAM(record->id, code), reinterpret_cast<LPARAM>(control));
}
