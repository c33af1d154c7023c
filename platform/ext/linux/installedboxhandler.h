// What MessageBoxA asks of the handler SetMessageBoxHandler installed.
#pragma once

#include "windows.h"

// The installed handler's answer; without one, the box goes to standard
// error and is answered with its default button.
int AnswerMessageBox(HWND owner, const char* text, const char* caption, UINT type);
