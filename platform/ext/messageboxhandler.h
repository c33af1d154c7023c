// Layer extension: message boxes answered by the program (a host, a test)
// instead of a user. The handler gets each box MessageBoxA shows, with its
// owner, text, caption and type (MB_ buttons and icon), and answers the
// button (IDOK, IDYES, ...) that closes it. The caption is the one the box
// shows: given none, the system's ("Error"; on Windows in its language).
//
// On Linux the handler is process-wide: it answers the boxes of every
// thread. On Windows it answers only the boxes of the thread that set it
// (a CBT hook on that thread sees each box open, reads it, and presses the
// answer); set it from the thread that shows the boxes. There, when the
// hook cannot be set, the handler is not installed and GetLastError says
// why (clear it before the call to tell).
//
// A null handler leaves the boxes to the system: on Windows they wait for a
// user; on Linux they go to standard error, answered with their default
// button.
#pragma once
#include "exportsbegin.h"

#include "windows.h"

typedef int (*MessageBoxHandler)(HWND owner, const char* text, const char* caption, UINT type);
// Installs handler and answers the one it replaces.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// The button a box of this type answers by default (IDOK, IDYES, ...).
int DefaultMessageBoxAnswer(UINT type);
#include "exportsend.h"
