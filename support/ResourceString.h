// Strings of the current resource module (MFC's resource handle).
#pragma once

#include <string>

#include "windows.h"

// Empty when the module has no such string; a language library that lacks it
// gives the plug-in library's own.
std::string LoadResourceString(UINT id);
