// The host's hold on the message boxes the plug-in shows: each box, as it
// opens, goes to the host's answer instead of waiting for a user.
#pragma once

#include "windows.h"

// The button (IDOK, IDYES, ...) that answers a box with this text (as the
// plug-in gave it, code page 932) and type (MB_ buttons and icon).
using BoxAnswer = int (*)(const char* text, UINT type);

// From now on every box shown on this thread is answered by answer; false
// when the hook cannot be set.
bool InstallBoxHook(BoxAnswer answer);
// Boxes are left to the system again.
void RemoveBoxHook();
