// The static control: a text or a frame; of its own it keeps only its font.
#include "windowrecord.h"

namespace {

LRESULT CALLBACK StaticWndProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_SETFONT: SetWindowLongPtrA(control, 0, static_cast<LONG_PTR>(wParam)); return 0;
    case WM_GETFONT: return GetWindowLongPtrA(control, 0);
    default: return DefWindowProcA(control, message, wParam, lParam);
  }
}

}  // namespace

void RegisterStaticClass() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = StaticWndProc;
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.lpszClassName = WC_STATICA;
  RegisterSystemClass(windowClass, 0);
}
