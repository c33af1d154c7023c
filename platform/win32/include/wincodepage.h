// Code-page conversion. The ANSI code page of this system is 932.
#pragma once
#include "exportsbegin.h"

#include "wintypes.h"

#define CP_ACP 0u
#define CP_UTF8 65001u
#define CP_SHIFT_JIS 932u

#define WC_NO_BEST_FIT_CHARS 0x00000400u

// Code pages CP_UTF8, 932 and CP_ACP. Without WC_NO_BEST_FIT_CHARS code page
// 932 also takes look-alikes (U+00A5 as 0x5C, U+2014 as 81 5C); with it only
// the characters of Microsoft's table. Bad input becomes U+FFFD (UTF-8) or
// U+30FB (932); unmappable units the default character.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, WCHAR* wide, int wideMax);
int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* wide, int length, char* text, int textMax,
                        const char* defaultChar, BOOL* usedDefaultChar);
UINT GetACP();
// Lead bytes of code page 932: 0x81 to 0x9F and 0xE0 to 0xFC. Other code
// pages (UTF-8 among them) have none here.
BOOL IsDBCSLeadByteEx(UINT codePage, BYTE testChar);
BOOL IsDBCSLeadByte(BYTE testChar);  // in the ANSI code page
#include "exportsend.h"
