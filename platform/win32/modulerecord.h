// What the layer keeps of each module it hands out a handle for.
#pragma once

#include "resimage.h"
#include "wintypes.h"

// The resources of a live module, read from its file on first use; null for a
// handle that is no live module. A null module is the main program.
const ResImage* ModuleResources(HMODULE module);

// The main program as a module.
HMODULE MainProgramModule();
