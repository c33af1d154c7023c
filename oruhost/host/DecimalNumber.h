// Decimal numbers as the host reads them from sessions and its project file:
// an optional minus, digits only, within a range.
#pragma once

#include <cstdint>
#include <string>

bool ParseDecimal(const std::string& text, int64_t minimum, int64_t maximum, int64_t& value);

template <class Integer>
bool ParseDecimalAs(const std::string& text, int64_t minimum, int64_t maximum, Integer& value) {
  int64_t parsed = 0;
  if (!ParseDecimal(text, minimum, maximum, parsed)) return false;
  value = static_cast<Integer>(parsed);
  return true;
}

inline bool ParseInt32(const std::string& text, int32_t& value) {
  return ParseDecimalAs(text, INT32_MIN, INT32_MAX, value);
}
inline bool ParseUint32(const std::string& text, uint32_t& value) { return ParseDecimalAs(text, 0, UINT32_MAX, value); }
