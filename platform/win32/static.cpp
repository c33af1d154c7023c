// The static control: a text or a frame; it keeps no state of its own.
#include "windowrecord.h"

namespace {

LRESULT StaticWndProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETDLGCODE) return DLGC_STATIC;
  return DefWindowProcA(control, message, wParam, lParam);
}

}  // namespace

void RegisterStaticClass() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = StaticWndProc;
  windowClass.lpszClassName = WC_STATICA;
  RegisterSystemClass(windowClass, 0);
}
