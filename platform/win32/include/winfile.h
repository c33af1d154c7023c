// File services by Windows path.
#pragma once
#include "exportsbegin.h"

#include "wintypes.h"

// All bits are set in this value, so compare the whole result with it before testing single
// attribute bits.
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u

DWORD GetFileAttributesA(const char* fileName);
#include "exportsend.h"
