// Layer extension: whether two Windows paths name one file.
#pragma once
#include "exportsbegin.h"

// True when both paths name one existing file or directory, whatever their
// spelling, links or directories of other names on the way; false when
// they name two, or either names none.
bool IsSameFile(const char* first, const char* second);
#include "exportsend.h"
