// The host's lines end in a line feed alone on every system.
#pragma once

// Standard output and error written byte for byte, before anything is
// written to them: no carriage return is put before a line feed.
void WriteLineFeedsAsTheyAre();
