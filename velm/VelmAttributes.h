// The four ways elements read their attributes.
#pragma once

#include <cstdint>
#include <string>

#include "velm/TARNVelmElement.h"

namespace VELM {

// The attribute's text as read, or `fallback` when it is absent.
std::string ReadTextAttribute(const PropertyNode& node, const std::string& attribute, const std::string& fallback);
// True exactly when the text (`fallback` when absent) is "true".
bool ReadSwitchAttribute(const PropertyNode& node, const std::string& attribute, const char* fallback);
// A whole decimal 32-bit number, white space around it allowed; else `fallback`.
int32_t ReadNumberAttribute(const PropertyNode& node, const std::string& attribute, int32_t fallback);
// The element's own text.
const std::string& ReadTextContent(const PropertyNode& node);

}  // namespace VELM
