// The keys a session names, as the messages a keyboard sends for them.
#pragma once

#include <string>
#include <vector>

#include "windows.h"

struct KeyStroke {
  UINT message;  // WM_KEYDOWN, WM_KEYUP or WM_CHAR
  WPARAM wParam;
};

// tab, shift+tab, up, down, space, home, end, backspace, delete, enter,
// escape, or one printable character (its WM_CHAR). Throws HostError for
// any other name.
std::vector<KeyStroke> KeyStrokes(const std::string& name);
