// Reading a form's window tree as the host shows it and as a user finds
// the controls in it.
#pragma once

#include <string>
#include <vector>

#include "windows.h"

// One line per window, the root first, children indented two blanks per
// level: ID CLASS "TEXT" FLAGS rect=X,Y,W,H. Texts are converted from code page 932
// unless raw is set.
std::vector<std::string> DumpWindowTree(HWND root, bool raw);

// The first window below root with this control id, depth first; null when
// there is none.
HWND FindControl(HWND root, int id);

// The window's class name as registered.
std::string WindowClassName(HWND window);

// True when the class names match (class names ignore letter case).
bool IsWindowClass(HWND window, const char* className);

// The window's text, as sent (code page 932).
std::string WindowText(HWND window);

// The window's rectangle in root's client coordinates.
RECT WindowRectIn(HWND window, HWND root);
