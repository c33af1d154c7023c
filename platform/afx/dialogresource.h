// A dialog template of the resources, found where AfxFindResourceHandle
// finds it (inside the layer only).
#pragma once

#include "windows.h"

struct DialogResource {
  HINSTANCE instance;
  const void* data;
  size_t size;
};
bool FindDialogResource(LPCTSTR templateName, DialogResource* found);
