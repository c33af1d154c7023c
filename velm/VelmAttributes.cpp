// Attribute readers over the reader's tree.
#include "velm/VelmAttributes.h"

namespace VELM {

namespace {

// Turns attribute names into property tree paths, so "name" is looked up as "<xmlattr>.name"; a
// dot inside a name would split it into further levels.
std::string AttributePath(const std::string& attribute) { return "<xmlattr>." + attribute; }

}  // namespace

std::string ReadTextAttribute(const PropertyNode& node, const std::string& attribute, const std::string& fallback) {
  return node.second.get<std::string>(AttributePath(attribute), fallback);
}

bool ReadSwitchAttribute(const PropertyNode& node, const std::string& attribute, const char* fallback) {
  // The match is exact: "True" and "1" both give false. `fallback` must not be null, since it
  // becomes a std::string.
  return ReadTextAttribute(node, attribute, fallback) == "true";
}

int32_t ReadNumberAttribute(const PropertyNode& node, const std::string& attribute, int32_t fallback) {
  // Text that doesn't convert, such as "12px", also yields `fallback`.
  return node.second.get<int32_t>(AttributePath(attribute), fallback);
}

// The reference is valid only while the node lives.
const std::string& ReadTextContent(const PropertyNode& node) { return node.second.data(); }

}  // namespace VELM
