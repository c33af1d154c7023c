// Flags written as text.
#pragma once

#include <string>

// "1" or "true" give true, "0" or "false" false, white space around them
// allowed; any other text gives `fallback`.
bool ReadFlagText(const std::string& text, bool fallback);
