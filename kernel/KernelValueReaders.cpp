// Readers of description values.
#include "kernel/KernelValueReaders.h"

#include <cctype>
#include <limits>

namespace Kernel {

namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

int DigitValue(char c, unsigned base) {
  unsigned char u = static_cast<unsigned char>(c);
  int value = -1;
  if (std::isdigit(u)) value = u - '0';
  else if (std::isxdigit(u)) value = std::tolower(u) - 'a' + 10;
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

}  // namespace

uint32_t ReadNumber(const boost::property_tree::ptree& node, uint32_t fallback) {
  // The stream would take "-1" as 4294967295; a negative text is no unsigned number.
  const std::string& text = node.data();
  std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
  if (first != std::string::npos && text[first] == '-') return fallback;
  return node.get_value<uint32_t>(fallback);
}

uint32_t ReadChildNumber(const boost::property_tree::ptree& node, const char* key, uint32_t fallback) {
  boost::optional<const boost::property_tree::ptree&> child = node.get_child_optional(key);
  return child ? ReadNumber(*child, fallback) : fallback;
}

bool ReadFlag(const boost::property_tree::ptree& node, bool fallback) { return node.get_value<bool>(fallback); }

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
