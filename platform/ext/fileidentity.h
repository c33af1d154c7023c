// Layer extension: whether two Windows paths name one file.
#pragma once
#include "exportsbegin.h"

#include "windows.h"

// TRUE when both paths name one existing file or directory, whatever their
// spelling, links or directories of other names on the way; FALSE when
// they name two, or either names none.
BOOL IsSameFileA(const char* first, const char* second);
#include "exportsend.h"
