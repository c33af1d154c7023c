// Readers of description values.
#include "kernel/KernelValueReaders.h"

#include <cctype>
#include <cstring>
#include <limits>

#include "support/FlagText.h"

namespace Kernel {

namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

int DigitValue(char c, unsigned base) {
  unsigned char u = static_cast<unsigned char>(c);
  int value = -1;
  if (std::isdigit(u))
    value = u - '0';
  else if (std::isxdigit(u))
    value = std::tolower(u) - 'a' + 10;
  return value >= 0 && static_cast<unsigned>(value) < base ? value : -1;
}

// The digits of `base` from `begin` on, up to the first other character.
// False when there is no digit or the number leaves 32 bits.
bool ReadDigits(const std::string& text, std::size_t begin, unsigned base, uint32_t& number) {
  uint64_t value = 0;
  std::size_t i = begin;
  for (; i < text.size() && DigitValue(text[i], base) >= 0; ++i) {
    value = value * base + static_cast<unsigned>(DigitValue(text[i], base));
    if (value > std::numeric_limits<uint32_t>::max()) return false;
  }
  number = static_cast<uint32_t>(value);
  return i > begin;
}

bool IsHexText(const std::string& text) {
  if (text.size() < 2 || text.compare(0, 2, "0x") != 0) return false;
  std::size_t digits = text.size() > 2 ? 2 : 0;
  for (std::size_t i = digits; i < text.size(); ++i)
    if (DigitValue(text[i], 16) < 0) return false;
  return true;
}

// The numbers are read as Boost's stream translator reads them (`stream >>
// value` in the classic locale, then nothing but white space), without
// building a stream for every value, and without a sign.

// The white space the classic locale skips, from `i` on.
std::size_t SkipStreamSpace(const std::string& text, std::size_t i) {
  while (i < text.size() && std::strchr(" \t\n\v\f\r", text[i]) && text[i] != '\0') ++i;
  return i;
}

// The decimal digits from `begin` on, as `stream >> integer` takes them.
struct StreamInteger {
  std::size_t end;  // the first character not taken
  bool digits;      // at least one
  bool aboveLimit;  // the digits exceed the limit; `magnitude` then stops counting
  uint64_t magnitude;
};

StreamInteger ExtractInteger(const std::string& text, std::size_t begin, uint64_t limit) {
  StreamInteger number = {begin, false, false, 0};
  for (; number.end < text.size() && text[number.end] >= '0' && text[number.end] <= '9'; ++number.end) {
    number.digits = true;
    if (number.aboveLimit) continue;
    number.magnitude = number.magnitude * 10 + static_cast<unsigned>(text[number.end] - '0');
    number.aboveLimit = number.magnitude > limit;
  }
  return number;
}

}  // namespace

uint32_t ReadNumber(const boost::property_tree::ptree& node, uint32_t fallback) {
  // The stream would take "-1" as 4294967295 and "+5" as 5; an unsigned number has no sign.
  const std::string& text = node.data();
  const std::size_t first = SkipStreamSpace(text, 0);
  if (first < text.size() && (text[first] == '-' || text[first] == '+')) return fallback;
  const StreamInteger number = ExtractInteger(text, first, std::numeric_limits<uint32_t>::max());
  if (!number.digits || number.aboveLimit || SkipStreamSpace(text, number.end) != text.size()) return fallback;
  return static_cast<uint32_t>(number.magnitude);
}

uint32_t ReadChildNumber(const boost::property_tree::ptree& node, const char* key, uint32_t fallback) {
  boost::optional<const boost::property_tree::ptree&> child = node.get_child_optional(key);
  return child ? ReadNumber(*child, fallback) : fallback;
}

bool ReadFlag(const boost::property_tree::ptree& node, bool fallback) { return ReadFlagText(node.data(), fallback); }

bool ReadChildFlag(const boost::property_tree::ptree& node, const char* key, bool fallback) {
  boost::optional<const boost::property_tree::ptree&> child = node.get_child_optional(key);
  return child ? ReadFlag(*child, fallback) : fallback;
}

uint32_t ReadHexOrDecimal(const std::string& text) {
  uint32_t number = 0;
  if (IsHexText(text)) return ReadDigits(text, 2, 16, number) ? number : 0;
  std::size_t first = 0;
  while (first < text.size() && IsSpace(text[first])) ++first;
  return ReadDigits(text, first, 10, number) ? number : 0;
}

}  // namespace Kernel
