// Code-page conversion. The ANSI code page of this system is 932.
#pragma once

#include "wintypes.h"

#define CP_ACP   0u
#define CP_UTF8  65001u
#define CP_SHIFT_JIS 932u

// Code pages CP_UTF8, 932 and CP_ACP; flags are ignored. Bad input becomes
// U+FFFD (UTF-8) or U+30FB (932); unmappable units the default character.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, WCHAR* wide, int wideMax);
int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* wide, int length, char* text, int textMax,
                        const char* defaultChar, BOOL* usedDefaultChar);
UINT GetACP();
