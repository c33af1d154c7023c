// A picture of a window as a person sees it on screen: on Windows the real
// window captured as PNG; on Linux an SVG drawn from the window tree.
#pragma once

#include <string>

#include "windows.h"

// Draws the window (with its children) into the file at path; false, with
// error saying why, when it cannot.
bool WriteWindowPicture(HWND window, const std::string& path, std::string& error);
