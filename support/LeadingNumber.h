// Reading the number a typed text begins with.
#pragma once

#include <cstdint>
#include <string>

// The signed decimal number at the front of the text (white space before it
// skipped, reading stops at the first other character); 0 without digits or
// when it does not fit in 32 bits.
int32_t LeadingNumber(const std::string& text);
