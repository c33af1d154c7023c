// Common controls: the up-down control.
#pragma once

#include "winwindow.h"

// Names the up-down window class and the constants used to talk to it: the styles are single bits
// that combine with OR, the messages consecutive offsets from WM_USER.
#define UPDOWN_CLASSA "msctls_updown32"

struct UDACCEL {
  UINT nSec;
  UINT nInc;
};

// Styles.
#define UDS_WRAP         0x0001u
#define UDS_SETBUDDYINT  0x0002u
#define UDS_ALIGNRIGHT   0x0004u
#define UDS_ALIGNLEFT    0x0008u
#define UDS_AUTOBUDDY    0x0010u
#define UDS_ARROWKEYS    0x0020u
#define UDS_HORZ         0x0040u
#define UDS_NOTHOUSANDS  0x0080u

// Messages.
#define UDM_SETRANGE    (WM_USER + 101)
#define UDM_GETRANGE    (WM_USER + 102)
#define UDM_SETPOS      (WM_USER + 103)
#define UDM_GETPOS      (WM_USER + 104)
#define UDM_SETBUDDY    (WM_USER + 105)
#define UDM_GETBUDDY    (WM_USER + 106)
#define UDM_SETACCEL    (WM_USER + 107)
#define UDM_GETACCEL    (WM_USER + 108)
#define UDM_SETBASE     (WM_USER + 109)
#define UDM_GETBASE     (WM_USER + 110)
// The 32-bit forms carry a full int for each value, where UDM_SETRANGE and UDM_SETPOS carry 16-bit
// ones.
#define UDM_SETRANGE32  (WM_USER + 111)
#define UDM_GETRANGE32  (WM_USER + 112)
#define UDM_SETPOS32    (WM_USER + 113)
#define UDM_GETPOS32    (WM_USER + 114)
