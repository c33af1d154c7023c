// Decimal number parsing.
#include "oruhost/host/DecimalNumber.h"

bool ParseDecimal(const std::string& text, int64_t minimum, int64_t maximum, int64_t& value) {
  const size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() == digits || text.size() - digits > 18 ||
      text.find_first_not_of("0123456789", digits) != std::string::npos)
    return false;
  const int64_t parsed = std::stoll(text);
  if (parsed < minimum || parsed > maximum) return false;
  value = parsed;
  return true;
}
