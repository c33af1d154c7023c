// The plug-in library's own module and its MFC extension-module record.
#pragma once

#include "afxmodule.h"

// Set when the library was attached; null if its record could not be initialised.
HMODULE GetWispModule();
AFX_EXTENSION_MODULE& GetWispExtensionModule();

// Makes the resource module (the language library, or the plug-in itself when
// null) the record's module and links the record into MFC's chain; with a
// language library the plug-in's own resources follow it there.
void LinkWispExtensionModule(HMODULE languageLibrary);
// Unlinks the record and points it at the plug-in library again.
void UnlinkWispExtensionModule();
