// The layer's side of the last error: a code with the system's own text.
#pragma once

#include <string>

#include "wintypes.h"

// SetLastError, and the text FormatMessageA gives for this error until the
// next one is set.
void SetLastErrorWithText(DWORD error, const std::string& text);
