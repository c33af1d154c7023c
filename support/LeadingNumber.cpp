// Reading the number a typed text begins with.
#include "support/LeadingNumber.h"

#include <cerrno>
#include <cstdlib>

int32_t LeadingNumber(const std::string& text) {
  errno = 0;
  long long number = std::strtoll(text.c_str(), nullptr, 10);
  if (errno == ERANGE || number < INT32_MIN || number > INT32_MAX) return 0;
  return static_cast<int32_t>(number);
}
