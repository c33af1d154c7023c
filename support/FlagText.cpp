// Flags written as text.
#include "support/FlagText.h"

bool ReadFlagText(const std::string& text, bool fallback) {
  const char* space = " \t\r\n\f\v";
  std::string::size_type first = text.find_first_not_of(space);
  if (first == std::string::npos) return fallback;
  // For " true\n" first is 1 and the last kept index is 4, so the length is 4 + 1 - 1 = 4.
  std::string word = text.substr(first, text.find_last_not_of(space) + 1 - first);
  if (word == "1" || word == "true") return true;
  if (word == "0" || word == "false") return false;
  return fallback;
}
