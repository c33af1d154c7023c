// Layer extension: a dialog from a template in memory whose size is known.
#pragma once
#include "exportsbegin.h"

#include <cstddef>

#include "windows.h"

// CreateDialogIndirectParamA of a DLGTEMPLATEEX, read within size bytes.
HWND CreateDialogFromTemplate(HINSTANCE instance, const void* dialogTemplate, std::size_t size, HWND parent,
                              DLGPROC proc, LPARAM param);
#include "exportsend.h"
