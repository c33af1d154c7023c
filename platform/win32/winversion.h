// Version information of a file, read from its RT_VERSION resource.
#pragma once

#include "wintypes.h"

DWORD GetFileVersionInfoSizeA(const char* fileName, DWORD* handle);
BOOL GetFileVersionInfoA(const char* fileName, DWORD handle, DWORD length, void* data);
// String values come back in the ANSI code page (932).
BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* length);
