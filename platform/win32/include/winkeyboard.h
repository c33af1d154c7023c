// Keyboard input: the posted-message queue, the key state, translation of
// key strokes into characters and the dialog manager's keyboard interface.
#pragma once
#include "exportsbegin.h"

#include "winwindow.h"

#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_DELETE 0x2E

// Messages are queued by PostMessageA and taken by PeekMessageA. A posted
// key message changes no key state, as on Windows: only SetKeyboardState does.
#define PM_NOREMOVE 0x0000u
#define PM_REMOVE 0x0001u
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PeekMessageA(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT remove);
// WM_KEYDOWN of a key that types a character posts its WM_CHAR.
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageA(const MSG* message);
// Negative while the key is down; the low bit is set while it is toggled.
short GetKeyState(int virtualKey);
// The 256 keys' states, indexed by virtual key: 0x80 down, 0x01 toggled.
BOOL GetKeyboardState(BYTE* keyState);
BOOL SetKeyboardState(BYTE* keyState);

// WM_GETDLGCODE answers.
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

// The dialog's navigation enters children with WS_EX_CONTROLPARENT as if
// their controls were the dialog's own.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// Tab, Shift+Tab and the arrow keys move the focus; Enter and Escape are
// IDOK and IDCANCEL; any other message of the dialog is translated and
// dispatched. FALSE for a message to a window outside the dialog.
BOOL IsDialogMessageA(HWND dialog, MSG* message);
#include "exportsend.h"
