// Texts between code pages, through UTF-16, by the system's conversions.
#pragma once

#include <string>

#include "windows.h"

using WideText = std::basic_string<WCHAR>;

// The text in UTF-16; empty when it is empty or the system cannot read it
// in the code page.
WideText ToWide(const std::string& text, UINT codePage);

// The UTF-16 text in the code page; `lost`, when given, tells whether a
// character had no form there and came as the code page's default character
// (never set for UTF-8, which holds every character).
std::string FromWide(const WideText& wide, UINT codePage, bool* lost = nullptr);
