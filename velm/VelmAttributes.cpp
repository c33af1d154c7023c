// Attribute readers over the reader's tree.
#include "velm/VelmAttributes.h"

#include <cstdint>

namespace VELM {

namespace {

// The attribute's text, or null when the element has none of the name;
// looked up by key, as a path of one name would be, without making the path.
const std::string* AttributeText(const PropertyNode& node, const std::string& attribute) {
  const auto attributes = node.second.find("<xmlattr>");
  if (attributes == node.second.not_found()) return nullptr;
  const auto found = attributes->second.find(attribute);
  return found == attributes->second.not_found() ? nullptr : &found->second.data();
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A whole decimal 32-bit number with an optional sign, white space around
// it allowed, as a stream reads it (no string stream made for each).
bool ParseNumber(const std::string& text, int32_t& number) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t digits = i;
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > int64_t{1} << 31) return false;
  }
  if (i == digits) return false;
  while (i < text.size() && IsSpace(text[i])) ++i;
  value = negative ? -value : value;
  if (i != text.size() || value > INT32_MAX) return false;
  number = static_cast<int32_t>(value);
  return true;
}

}  // namespace

std::string ReadTextAttribute(const PropertyNode& node, const std::string& attribute, const std::string& fallback) {
  const std::string* text = AttributeText(node, attribute);
  return text ? *text : fallback;
}

bool ReadSwitchAttribute(const PropertyNode& node, const std::string& attribute, const char* fallback) {
  // The match is exact: "True" and "1" both give false. `fallback` must not be null, since it
  // becomes a std::string.
  return ReadTextAttribute(node, attribute, fallback) == "true";
}

int32_t ReadNumberAttribute(const PropertyNode& node, const std::string& attribute, int32_t fallback) {
  const std::string* text = AttributeText(node, attribute);
  int32_t number = 0;
  return text && ParseNumber(*text, number) ? number : fallback;
}

// The reference is valid only while the node lives.
const std::string& ReadTextContent(const PropertyNode& node) { return node.second.data(); }

}  // namespace VELM
