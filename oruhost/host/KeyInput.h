// The keys a session names, as the messages a keyboard sends for them.
#pragma once

#include <string>
#include <vector>

#include "windows.h"

struct KeyStroke {
  UINT message;  // WM_KEYDOWN, WM_KEYUP or WM_CHAR
  WPARAM wParam;
  bool shift = false;  // Shift held while the message is handled
};

// The thread's Shift key held or released while this lives, then the key
// state restored: a posted key message changes no key state, so the
// keyboard's state for a key typed with Shift is set here.
class ShiftState {
public:
  explicit ShiftState(bool down);
  ~ShiftState();
  ShiftState(const ShiftState&) = delete;
  ShiftState& operator=(const ShiftState&) = delete;

private:
  BYTE saved_[256] = {};
};

// tab, shift+tab, up, down, space, home, end, backspace, delete, enter,
// escape, or one printable character (its WM_CHAR). Throws HostError for
// any other name.
std::vector<KeyStroke> KeyStrokes(const std::string& name);
