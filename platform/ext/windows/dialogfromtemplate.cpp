// Windows reads the template itself; its size is only known to the caller.
#include "dialogfromtemplate.h"

HWND CreateDialogFromTemplate(HINSTANCE instance, const void* dialogTemplate, std::size_t, HWND parent, DLGPROC proc,
                              LPARAM param) {
  return CreateDialogIndirectParamA(instance, static_cast<LPCDLGTEMPLATEA>(dialogTemplate), parent, proc, param);
}
