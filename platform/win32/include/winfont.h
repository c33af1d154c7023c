// GDI fonts: logical fonts as dialogs and controls hand them around.
#pragma once
#include "exportsbegin.h"

#include "wintypes.h"

#define LF_FACESIZE 32
#define FW_NORMAL 400
#define FW_BOLD 700
#define DEFAULT_CHARSET 1
#define SHIFTJIS_CHARSET 128

struct LOGFONTA {
  LONG lfHeight;  // negative: the character height in pixels; positive: the cell height
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];
};

HFONT CreateFontIndirectA(const LOGFONTA* font);
// DeleteObject and GetObjectA (winresource.h) take fonts too; GetObjectA
// gives a font's LOGFONTA.
#include "exportsend.h"
