// The button control: check boxes and push buttons.
#include <algorithm>

#include "windowrecord.h"

namespace {

struct ButtonState {
  UINT check;   // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
  bool pushed;  // pressed and not yet released
  HFONT font;   // WM_SETFONT's; null for the system font
};

UINT ButtonType(HWND button) { return static_cast<UINT>(GetWindowLongPtrA(button, GWL_STYLE)) & BS_TYPEMASK; }

bool IsCheckType(UINT type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

// A state beyond what the box can show becomes its highest one.
LRESULT Button_SetCheck(HWND button, ButtonState* state, WPARAM check) {
  UINT type = ButtonType(button);
  if (!IsCheckType(type)) return 0;
  UINT highest = type == BS_3STATE || type == BS_AUTO3STATE ? BST_INDETERMINATE : BST_CHECKED;
  state->check = static_cast<UINT>(std::min<WPARAM>(check, highest));
  return 0;
}

// An automatic check box toggles itself; every button then tells its parent.
LRESULT Button_Release(HWND button, ButtonState* state) {
  if (!state->pushed) return 0;
  state->pushed = false;
  switch (ButtonType(button)) {
    case BS_AUTOCHECKBOX: state->check = state->check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED; break;
    case BS_AUTO3STATE: state->check = (state->check + 1) % 3; break;
    default: break;
  }
  NotifyParent(button, BN_CLICKED);
  return 0;
}

// A click as the mouse makes it: press (taking the focus), then release.
// A disabled button cannot be clicked.
LRESULT Button_Click(HWND button) {
  if (!IsWindowEnabled(button)) return 0;
  SendMessageA(button, WM_LBUTTONDOWN, 0, 0);
  SendMessageA(button, WM_LBUTTONUP, 0, 0);
  return 0;
}

LRESULT Button_GetDlgCode(HWND button) {
  switch (ButtonType(button)) {
    case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
  }
}

LRESULT CALLBACK ButtonWndProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  ButtonState* state = GetControlState<ButtonState>(button);
  switch (message) {
    case WM_NCCREATE:
      SetControlState(button, new ButtonState{BST_UNCHECKED, false, nullptr});
      return DefWindowProcA(button, message, wParam, lParam);
    case WM_NCDESTROY:
      delete state;
      SetControlState<ButtonState>(button, nullptr);
      return 0;
    default: break;
  }
  if (state == nullptr) return DefWindowProcA(button, message, wParam, lParam);
  switch (message) {
    case BM_GETCHECK: return IsCheckType(ButtonType(button)) ? state->check : BST_UNCHECKED;
    case BM_SETCHECK: return Button_SetCheck(button, state, wParam);
    case BM_GETSTATE: return state->check;
    case BM_CLICK: return Button_Click(button);
    case WM_LBUTTONDOWN:
      state->pushed = true;
      SetFocus(button);
      return 0;
    case WM_LBUTTONUP: return Button_Release(button, state);
    // The space bar presses and releases as the mouse does.
    case WM_KEYDOWN:
      if (wParam == VK_SPACE) state->pushed = true;
      return 0;
    case WM_KEYUP: return wParam == VK_SPACE ? Button_Release(button, state) : 0;
    case WM_GETDLGCODE: return Button_GetDlgCode(button);
    case WM_SETFONT: state->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(state->font);
    default: return DefWindowProcA(button, message, wParam, lParam);
  }
}

}  // namespace

void RegisterButtonClass() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = ButtonWndProc;
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.lpszClassName = WC_BUTTONA;
  RegisterSystemClass(windowClass, 0);
}
