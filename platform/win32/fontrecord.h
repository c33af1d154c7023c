// Fonts inside the layer: the GDI object calls and the dialog base units.
#pragma once

#include "windows.h"

bool IsFont(HGDIOBJ object);
// False when object is no font.
bool DeleteFont(HGDIOBJ object);
int GetFontObject(HGDIOBJ object, int size, void* buffer);
// The dialog base units of a font: its average character width and height
// in pixels; the fixed units for no font.
SIZE FontBaseUnits(HFONT font);
