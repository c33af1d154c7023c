// The static control: a text or a frame; it keeps no state of its own.
#include "windowrecord.h"

void RegisterStaticClass() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.lpszClassName = WC_STATICA;
  RegisterSystemClass(windowClass, 0);
}
