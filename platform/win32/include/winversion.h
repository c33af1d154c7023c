// Version information of a file, read from its RT_VERSION resource.
#pragma once
#include "exportsbegin.h"

#include "wintypes.h"

// 0 when the file has no version resource (or no ".rsrc" section at all).
DWORD GetFileVersionInfoSizeA(const char* fileName, DWORD* handle);
// The block must be as long as GetFileVersionInfoSizeA answered.
BOOL GetFileVersionInfoA(const char* fileName, DWORD handle, DWORD length, void* data);
// Over a block from GetFileVersionInfoA: "\", "\VarFileInfo\Translation",
// "\StringFileInfo\041104b0\ProductName". String values come back in the
// ANSI code page (932), kept inside the block; their length counts the NUL.
BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* length);
#include "exportsend.h"
