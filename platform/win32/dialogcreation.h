// The dialog manager's creation of a dialog and its controls.
#pragma once

#include "dialogtemplate.h"
#include "windows.h"

HWND CreateDialogOfTemplate(HINSTANCE instance, const DialogTemplate& dialog, HWND parent, DLGPROC proc, LPARAM param);
