// Common controls: the up-down control.
#pragma once
#include "exportsbegin.h"

#include "winwindow.h"

#define UPDOWN_CLASSA "msctls_updown32"

struct UDACCEL {
  UINT nSec;
  UINT nInc;
};

// Styles.
#define UDS_WRAP 0x0001u
#define UDS_SETBUDDYINT 0x0002u
#define UDS_ALIGNRIGHT 0x0004u
#define UDS_ALIGNLEFT 0x0008u
#define UDS_AUTOBUDDY 0x0010u
#define UDS_ARROWKEYS 0x0020u
#define UDS_HORZ 0x0040u
#define UDS_NOTHOUSANDS 0x0080u

// Messages.
#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
#define UDM_SETACCEL (WM_USER + 107)
#define UDM_GETACCEL (WM_USER + 108)
#define UDM_SETBASE (WM_USER + 109)
#define UDM_GETBASE (WM_USER + 110)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)

// WM_NOTIFY carries the control id in wParam and an NMHDR (or a record that
// starts with one) in lParam.
struct NMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
};

// UDN_DELTAPOS: the position is about to change by iDelta; the parent may
// change iDelta, or answer nonzero to refuse the change.
struct NMUPDOWN {
  NMHDR hdr;
  int iPos;
  int iDelta;
};
#define UDN_FIRST (0U - 721U)
#define UDN_DELTAPOS (UDN_FIRST - 1)

// The tab control.
#define WC_TABCONTROLA "SysTabControl32"

struct TCITEMA {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  char* pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};
typedef TCITEMA TCITEM;

#define TCIF_TEXT 0x0001u
#define TCIF_PARAM 0x0008u

#define TCM_FIRST 0x1300
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_GETITEMA (TCM_FIRST + 5)
#define TCM_INSERTITEMA (TCM_FIRST + 7)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9)
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)
#define TCM_ADJUSTRECT (TCM_FIRST + 40)

// Fixed metrics: the strip of tabs above the display area in the system font
// (a font of the tab control's own measures it; none while there are no
// tabs), and the border around it that TCM_ADJUSTRECT adds or takes off.
#define TAB_STRIP_HEIGHT 21
#define TAB_BORDER 4
#include "exportsend.h"
