// Lines to the host's output through the plug-in's output callback.
#pragma once

#include <string>

#include "boundary/TARNpRecords.h"

// Nothing is sent without a callback.
void SendOutputLine(OutputCallback callback, int32_t kind, const std::string& text);
