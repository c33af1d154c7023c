// Resources of a module: the standard .res image embedded in its file.
#pragma once
#include "exportsbegin.h"

#include "wintypes.h"

#define RT_CURSOR MAKEINTRESOURCEA(1)
#define RT_BITMAP MAKEINTRESOURCEA(2)
#define RT_ICON MAKEINTRESOURCEA(3)
#define RT_MENU MAKEINTRESOURCEA(4)
#define RT_DIALOG MAKEINTRESOURCEA(5)
#define RT_STRING MAKEINTRESOURCEA(6)
#define RT_GROUP_ICON MAKEINTRESOURCEA(14)
#define RT_VERSION MAKEINTRESOURCEA(16)

// Names are MAKEINTRESOURCE ids, "#id" or texts (compared without ASCII case);
// language 0 takes any, another one is preferred where the module has it.
HRSRC FindResourceA(HMODULE module, const char* name, const char* type);
HRSRC FindResourceExA(HMODULE module, const char* type, const char* name, WORD language);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
void* LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);

// The string converted to the ANSI code page (932), cut to bufferMax - 1 bytes
// without splitting a character; answers the length copied, 0 when missing.
int LoadStringA(HINSTANCE module, UINT id, char* buffer, int bufferMax);

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define LR_DEFAULTCOLOR 0x0000u
#define LR_DEFAULTSIZE 0x0040u

// An icon takes the group entry nearest the size asked (0: the SM_CXICON
// size) and has the size asked (0: the entry's own); a bitmap likewise.
HANDLE LoadImageA(HINSTANCE module, const char* name, UINT type, int cx, int cy, UINT flags);
HBITMAP LoadBitmapA(HINSTANCE module, const char* name);
BOOL DestroyIcon(HICON icon);
BOOL DeleteObject(HGDIOBJ object);

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  void* bmBits;
};
struct ICONINFO {
  BOOL fIcon;
  DWORD xHotspot;
  DWORD yHotspot;
  HBITMAP hbmMask;
  HBITMAP hbmColor;
};
// Like the system, GetIconInfo hands out new bitmaps that the caller deletes.
BOOL GetIconInfo(HICON icon, ICONINFO* info);
int GetObjectA(HGDIOBJ object, int size, void* buffer);

#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXSMICON 49
#define SM_CYSMICON 50
int GetSystemMetrics(int index);
#include "exportsend.h"
