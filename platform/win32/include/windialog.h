// Dialog boxes created from DLGTEMPLATEEX templates.
#pragma once
#include "exportsbegin.h"

#include "winwindow.h"

typedef INT_PTR(CALLBACK* DLGPROC)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#define WC_DIALOG MAKEINTATOM(0x8002)
#define DLGWINDOWEXTRA 30

// The dialog's own extra bytes: the result of a handled message, the dialog
// procedure and a value for the procedure.
#define DWLP_MSGRESULT 0
#define DWLP_DLGPROC (DWLP_MSGRESULT + static_cast<int>(sizeof(LRESULT)))
#define DWLP_USER (DWLP_DLGPROC + static_cast<int>(sizeof(DLGPROC)))

#define DS_SETFONT 0x0040u
#define DS_MODALFRAME 0x0080u
#define DS_3DLOOK 0x0004u
#define DS_FIXEDSYS 0x0008u
#define DS_CONTROL 0x0400u

// The dialog base units every template is laid out with (a 9-point font):
// one horizontal dialog unit is 6/4 pixel, one vertical unit 13/8 pixel.
#define DIALOG_BASE_UNIT_X 6
#define DIALOG_BASE_UNIT_Y 13
LONG GetDialogBaseUnits();
BOOL MapDialogRect(HWND dialog, RECT* rect);

// Creates the dialog of a module's RT_DIALOG resource and its controls, then
// sends WM_INITDIALOG with param when there is a dialog procedure; null when
// the resource is missing or bad.
HWND CreateDialogParamA(HINSTANCE instance, const char* templateName, HWND parent, DLGPROC proc, LPARAM param);

LRESULT CALLBACK DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
#include "exportsend.h"
