// The output callback the document reports its lines through.
#pragma once

#include "boundary/TARNpRecords.h"

// Sends the line to the host (message 32769), then echoes it to the console stream.
void WispOutputCallback(const OutputLine* line);
