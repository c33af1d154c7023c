// A template read within its size, then made a dialog by the dialog manager.
#include "dialogfromtemplate.h"

#include "dialogcreation.h"
#include "dialogtemplate.h"

HWND CreateDialogFromTemplate(HINSTANCE instance, const void* dialogTemplate, std::size_t size, HWND parent,
                              DLGPROC proc, LPARAM param) {
  DialogTemplate dialog;
  if (!ParseDialogTemplate(dialogTemplate, size, &dialog)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreateDialogOfTemplate(instance, dialog, parent, proc, param);
}
