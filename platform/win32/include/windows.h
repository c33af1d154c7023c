// The Win32 subset of the platform layer.
#pragma once

#include "wintypes.h"
#include "wincodepage.h"
#include "winfile.h"
#include "winfont.h"
#include "winmessagebox.h"
#include "winmodule.h"
#include "winresource.h"
#include "winversion.h"
#include "winwindow.h"
