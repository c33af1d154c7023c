// Strings of the current resource module (MFC's resource handle).
#pragma once

#include <string>

#include "windows.h"

// Empty when the module has no such string.
std::string LoadResourceString(UINT id);
