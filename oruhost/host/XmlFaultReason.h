// The host's words for what the layer's XML pre-pass finds.
#pragma once

#include <string>

// Why a text is refused before it is parsed (its nesting too deep, or not
// well-formed, with the line); empty when it passes.
std::string XmlFaultReason(const std::string& text);
