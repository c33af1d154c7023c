// The up-down control: a position within a range, shown in its buddy window,
// stepped by clicks on its arrows and by the arrow keys in its buddy.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <strings.h>
#include <unordered_map>
#include <vector>

#include "windowrecord.h"
#include "commctrl.h"

namespace {

struct UpDownState {
  int lower;                    // UDM_SETRANGE32 low end
  int upper;                    // high end; may be below lower
  int pos;                      // position kept when the buddy's text is no number
  int base;                     // 10 or 16
  std::vector<UDACCEL> accels;  // acceleration steps, at least one
  HWND buddy;                   // window that shows the position, or null
};

const char kThousandsSeparator = ',';
const LONG kUpDownWidth = 16;  // taken at creation and when aligned, as Wine's control does
const LONG kEditOverlap = 2;

// A buddy subclassed for UDS_ARROWKEYS: its up-down control (null once that
// is gone) and the procedure it had before.
struct BuddyLink {
  HWND upDown;
  WNDPROC previous;
};

std::unordered_map<HWND, BuddyLink>& BuddyLinks() {
  static auto* links = new std::unordered_map<HWND, BuddyLink>;  // outlives windows destroyed at exit
  return *links;
}

DWORD UpDown_Style(HWND upDown) { return static_cast<DWORD>(GetWindowLongPtrA(upDown, GWL_STYLE)); }

bool UpDown_InRange(const UpDownState* state, long value) {
  return value >= std::min(state->lower, state->upper) && value <= std::max(state->lower, state->upper);
}

int UpDown_Clamp(const UpDownState* state, int value) {
  return std::clamp(value, std::min(state->lower, state->upper), std::max(state->lower, state->upper));
}

bool UpDown_HasBuddyInt(HWND upDown, const UpDownState* state) {
  return (GetWindowLongPtrA(upDown, GWL_STYLE) & UDS_SETBUDDYINT) && IsWindow(state->buddy);
}

std::string UpDown_FormatPosition(HWND upDown, const UpDownState* state) {
  char number[16];
  if (state->base == 16) {
    std::snprintf(number, sizeof number, "0x%04X", static_cast<unsigned>(state->pos));
    return number;
  }
  std::snprintf(number, sizeof number, "%d", state->pos);
  std::string text = number;
  if (GetWindowLongPtrA(upDown, GWL_STYLE) & UDS_NOTHOUSANDS) return text;
  size_t firstDigit = text[0] == '-' ? 1 : 0;
  for (size_t at = text.size(); at > firstDigit + 3; at -= 3) text.insert(at - 3, 1, kThousandsSeparator);
  return text;
}

void UpDown_SetBuddyInt(HWND upDown, const UpDownState* state) {
  if (UpDown_HasBuddyInt(upDown, state)) SetWindowTextA(state->buddy, UpDown_FormatPosition(upDown, state).c_str());
}

// The buddy's text as a position: the whole text a number in the base
// (thousands separators dropped) and within the range; an empty text is 0.
bool UpDown_GetBuddyInt(UpDownState* state) {
  int length = GetWindowTextLengthA(state->buddy);
  std::string text(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(state->buddy, &text[0], length + 1)));
  if (state->base == 10) text.erase(std::remove(text.begin(), text.end(), kThousandsSeparator), text.end());
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text.c_str(), &end, state->base);
  if (*end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX || !UpDown_InRange(state, value))
    return false;
  state->pos = static_cast<int>(value);
  return true;
}

LRESULT UpDown_GetPos32(HWND upDown, UpDownState* state, LPARAM error) {
  bool failed = !IsWindow(state->buddy);
  if (UpDown_HasBuddyInt(upDown, state)) failed = !UpDown_GetBuddyInt(state);
  if (error != 0) *reinterpret_cast<BOOL*>(error) = failed ? TRUE : FALSE;
  return state->pos;
}

LRESULT UpDown_SetPos32(HWND upDown, UpDownState* state, LPARAM pos) {
  int previous = state->pos;
  state->pos = UpDown_Clamp(state, static_cast<int>(pos));
  UpDown_SetBuddyInt(upDown, state);
  return previous;
}

LRESULT UpDown_SetAccel(UpDownState* state, WPARAM count, LPARAM accels) {
  if (count == 0 || accels == 0) return FALSE;
  const auto* first = reinterpret_cast<const UDACCEL*>(accels);
  state->accels.assign(first, first + count);
  return TRUE;
}

// Answers the steps copied; with no array and a count of 0, how many are set.
LRESULT UpDown_GetAccel(const UpDownState* state, WPARAM count, LPARAM accels) {
  if (count == 0 && accels == 0) return static_cast<LRESULT>(state->accels.size());
  if (accels == 0) return 0;
  size_t copied = std::min(static_cast<size_t>(count), state->accels.size());
  std::copy_n(state->accels.begin(), copied, reinterpret_cast<UDACCEL*>(accels));
  return static_cast<LRESULT>(copied);
}

LRESULT UpDown_SetBase(UpDownState* state, WPARAM base) {
  if (base != 10 && base != 16) return 0;
  int previous = state->base;
  state->base = static_cast<int>(base);
  return previous;
}

// One step, as a click on an arrow or an arrow key makes it: the buddy's
// number is taken first, the parent hears UDN_DELTAPOS and may refuse or
// change the step, and the new position is shown and reported. A single
// click or key press steps by the first acceleration increment.
void UpDown_Step(HWND upDown, UpDownState* state, bool up) {
  if (!IsWindowEnabled(upDown)) return;
  if (UpDown_HasBuddyInt(upDown, state)) UpDown_GetBuddyInt(state);
  // The increment is negated as the unsigned it is: 0x80000000 stays itself.
  UINT increment = state->accels.front().nInc;
  int delta = static_cast<int>((up == (state->lower <= state->upper)) ? increment : 0u - increment);
  HWND parent = GetParent(upDown);
  UINT_PTR id = static_cast<UINT_PTR>(GetDlgCtrlID(upDown));
  NMUPDOWN change{{upDown, id, UDN_DELTAPOS}, state->pos, delta};
  if (SendMessageA(parent, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&change))) return;
  int low = std::min(state->lower, state->upper);
  int high = std::max(state->lower, state->upper);
  long long wanted = static_cast<long long>(state->pos) + change.iDelta;
  if (wanted < low || wanted > high) {
    if (!(UpDown_Style(upDown) & UDS_WRAP))
      wanted = std::clamp<long long>(wanted, low, high);
    else
      wanted = wanted < low ? high : low;
  }
  // The buddy's text is written only when the position moves: at a limit a
  // typed number out of range stays as typed.
  if (wanted != state->pos) {
    state->pos = static_cast<int>(wanted);
    UpDown_SetBuddyInt(upDown, state);
  }
  UINT scroll = (UpDown_Style(upDown) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
  SendMessageA(parent, scroll, MAKEWPARAM(SB_THUMBPOSITION, state->pos), reinterpret_cast<LPARAM>(upDown));
}

void UpDown_EndScroll(HWND upDown) {
  UINT scroll = (UpDown_Style(upDown) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
  SendMessageA(GetParent(upDown), scroll, SB_ENDSCROLL, reinterpret_cast<LPARAM>(upDown));
}

bool UpDown_IsEdit(HWND window) {
  char className[16] = "";
  return GetClassNameA(window, className, sizeof className) > 0 && strcasecmp(className, WC_EDITA) == 0;
}

// Releasing an arrow selects the whole of an edit buddy's text, so what the
// user types next replaces the number.
LRESULT UpDown_ButtonUp(HWND upDown, const UpDownState* state) {
  UpDown_EndScroll(upDown);
  if (IsWindow(state->buddy) && UpDown_IsEdit(state->buddy)) SendMessageA(state->buddy, EM_SETSEL, 0, -1);
  return 0;
}

// The upper (or, with UDS_HORZ, right) half is the up arrow. A click gives
// an edit buddy the focus.
LRESULT UpDown_ButtonDown(HWND upDown, UpDownState* state, LPARAM point) {
  RECT rect;
  GetClientRect(upDown, &rect);
  bool up = (UpDown_Style(upDown) & UDS_HORZ) ? static_cast<short>(LOWORD(point)) >= rect.right / 2
                                              : static_cast<short>(HIWORD(point)) < rect.bottom / 2;
  if (IsWindow(state->buddy) && UpDown_IsEdit(state->buddy)) SetFocus(state->buddy);
  UpDown_Step(upDown, state, up);
  return 0;
}

// The buddy's procedure while the up-down control is there: Up and Down step
// it (a key ends no scroll, unlike a released arrow).
LRESULT CALLBACK UpDown_BuddyProc(HWND buddy, UINT message, WPARAM wParam, LPARAM lParam) {
  auto found = BuddyLinks().find(buddy);
  if (found == BuddyLinks().end()) return DefWindowProcA(buddy, message, wParam, lParam);
  BuddyLink link = found->second;
  UpDownState* state = link.upDown != nullptr ? GetControlState<UpDownState>(link.upDown) : nullptr;
  bool arrow = wParam == VK_UP || wParam == VK_DOWN;
  if (state != nullptr && arrow && message == WM_KEYDOWN) {
    UpDown_Step(link.upDown, state, wParam == VK_UP);
    return 0;
  }
  LRESULT result = CallWindowProcA(link.previous, buddy, message, wParam, lParam);
  if (message == WM_NCDESTROY) BuddyLinks().erase(buddy);
  return result;
}

void UpDown_HookBuddy(HWND upDown, HWND buddy) {
  if (!(UpDown_Style(upDown) & UDS_ARROWKEYS) || BuddyLinks().count(buddy)) return;
  auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(buddy, GWLP_WNDPROC));
  BuddyLinks()[buddy] = BuddyLink{upDown, previous};
  SetWindowLongPtrA(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(UpDown_BuddyProc));
}

// The buddy gets its procedure back unless another subclass sits on top;
// then the link stays and only passes messages on.
void UpDown_UnhookBuddy(HWND upDown, HWND buddy) {
  auto found = BuddyLinks().find(buddy);
  if (found == BuddyLinks().end() || found->second.upDown != upDown) return;
  if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(buddy, GWLP_WNDPROC)) == UpDown_BuddyProc) {
    SetWindowLongPtrA(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second.previous));
    BuddyLinks().erase(found);
  } else {
    found->second.upDown = nullptr;
  }
}

// With UDS_ALIGNRIGHT or UDS_ALIGNLEFT the control takes its width off the
// buddy's side and sits there, as tall as the buddy; an edit buddy's border
// lies under it by kEditOverlap (Wine's measure: edit 200..336, arrows 334..350).
void UpDown_AlignToBuddy(HWND upDown, HWND buddy) {
  DWORD style = static_cast<DWORD>(GetWindowLongPtrA(upDown, GWL_STYLE));
  const WindowRecord* self = FindWindowRecord(upDown);
  const WindowRecord* other = FindWindowRecord(buddy);
  if (!(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) || other == nullptr || other->parent != self->parent) return;
  RECT rect = other->rect;
  LONG overlap = UpDown_IsEdit(buddy) ? kEditOverlap : 0;
  LONG height = rect.bottom - rect.top;
  LONG buddyWidth = rect.right - rect.left - kUpDownWidth;
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (style & UDS_ALIGNRIGHT) {
    SetWindowPos(buddy, nullptr, rect.left, rect.top, buddyWidth, height, flags);
    SetWindowPos(upDown, nullptr, rect.right - kUpDownWidth - overlap, rect.top, kUpDownWidth, height, flags);
  } else {
    SetWindowPos(buddy, nullptr, rect.left + kUpDownWidth, rect.top, buddyWidth, height, flags);
    SetWindowPos(upDown, nullptr, rect.left, rect.top, kUpDownWidth + overlap, height, flags);
  }
}

void UpDown_TakeItsWidth(HWND upDown) {
  RECT rect;
  GetWindowRect(upDown, &rect);
  SetWindowPos(upDown, nullptr, 0, 0, kUpDownWidth, rect.bottom - rect.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT UpDown_SetBuddy(HWND upDown, UpDownState* state, HWND buddy) {
  HWND previous = state->buddy;
  if (IsWindow(previous)) UpDown_UnhookBuddy(upDown, previous);
  state->buddy = IsWindow(buddy) ? buddy : nullptr;
  if (state->buddy != nullptr) {
    UpDown_AlignToBuddy(upDown, state->buddy);
    UpDown_HookBuddy(upDown, state->buddy);
  }
  return reinterpret_cast<LRESULT>(previous);
}

LRESULT CALLBACK UpDownWndProc(HWND upDown, UINT message, WPARAM wParam, LPARAM lParam) {
  UpDownState* state = GetControlState<UpDownState>(upDown);
  switch (message) {
    case WM_NCCREATE:
      // The documented defaults: range 100 down to 0, three acceleration steps.
      SetControlState(upDown, new UpDownState{100, 0, 0, 10, {{0, 1}, {2, 5}, {5, 20}}, nullptr});
      return DefWindowProcA(upDown, message, wParam, lParam);
    case WM_NCDESTROY:
      if (state != nullptr && IsWindow(state->buddy)) UpDown_UnhookBuddy(upDown, state->buddy);
      delete state;
      SetControlState<UpDownState>(upDown, nullptr);
      return 0;
    default: break;
  }
  if (state == nullptr) return DefWindowProcA(upDown, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      UpDown_TakeItsWidth(upDown);
      if (GetWindowLongPtrA(upDown, GWL_STYLE) & UDS_AUTOBUDDY)
        UpDown_SetBuddy(upDown, state, GetWindow(upDown, GW_HWNDPREV));
      return 0;
    case UDM_SETRANGE32:
      state->lower = static_cast<int>(wParam);
      state->upper = static_cast<int>(lParam);
      return 0;
    case UDM_GETRANGE32:
      if (wParam != 0) *reinterpret_cast<int*>(wParam) = state->lower;
      if (lParam != 0) *reinterpret_cast<int*>(lParam) = state->upper;
      return 0;
    case UDM_SETPOS32: return UpDown_SetPos32(upDown, state, lParam);
    case UDM_GETPOS32: return UpDown_GetPos32(upDown, state, lParam);
    case UDM_SETACCEL: return UpDown_SetAccel(state, wParam, lParam);
    case UDM_GETACCEL: return UpDown_GetAccel(state, wParam, lParam);
    case UDM_SETBASE: return UpDown_SetBase(state, wParam);
    case UDM_GETBASE: return state->base;
    case UDM_SETBUDDY: return UpDown_SetBuddy(upDown, state, reinterpret_cast<HWND>(wParam));
    case WM_LBUTTONDOWN: return UpDown_ButtonDown(upDown, state, lParam);
    case WM_LBUTTONUP: return UpDown_ButtonUp(upDown, state);
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(IsWindow(state->buddy) ? state->buddy : nullptr);
    default: return DefWindowProcA(upDown, message, wParam, lParam);
  }
}

}  // namespace

void RegisterUpDownClass() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = UpDownWndProc;
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.lpszClassName = UPDOWN_CLASSA;
  RegisterSystemClass(windowClass, 0);
}
