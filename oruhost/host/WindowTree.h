// Reading a form's window tree as the host shows it and as a user finds
// the controls in it.
#pragma once

#include <string>
#include <vector>

#include "windows.h"
#include "commctrl.h"

// One line per window, the root first, children indented two blanks per
// level: ID CLASS "TEXT" FLAGS rect=X,Y,W,H. Texts are converted from code page 932
// unless raw is set.
std::vector<std::string> DumpWindowTree(HWND root, bool raw);

// The first window below root with this control id, depth first; null when
// there is none.
HWND FindControl(HWND root, int id);

// Every window below root of this class, depth first.
std::vector<HWND> FindControlsOfClass(HWND root, const char* className);

// What an up-down control holds.
struct UpDownState {
  int lower = 0;
  int upper = 0;
  int pos = 0;
  int base = 0;
  std::vector<UDACCEL> accels;
};
UpDownState ReadUpDown(HWND upDown);

// The window's class name as registered.
std::string WindowClassName(HWND window);

// True when the class names match (class names ignore letter case).
bool IsWindowClass(HWND window, const char* className);

// The window's text, as sent (code page 932).
std::string WindowText(HWND window);

// The window's rectangle in root's client coordinates.
RECT WindowRectIn(HWND window, HWND root);
