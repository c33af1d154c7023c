// Makes the element a definition tag names.
#pragma once

#include <memory>
#include <string>

#include "velm/TARNVelmElement.h"

namespace VELM {

// A new, unloaded element for `tag` (letter case ignored), or null.
std::unique_ptr<CTARNVelmElement> CreateElement(const std::string& tag);

// Equal but for the case of ASCII letters. A code page 932 lead byte and its
// trail byte are compared as a pair, as they are.
bool EqualsIgnoringCase(const std::string& a, const std::string& b);

}  // namespace VELM
