// Check boxes and radio buttons load the same members; only the default name differs.
#pragma once

#include "velm/VelmAttributes.h"

namespace VELM {

template <class Button>
void LoadButton(Button& button, const PropertyNode& node, CTARNVelmElement* parent, const char* defaultName) {
  button.parent = parent;
  button.name = ReadTextAttribute(node, "name", defaultName);
  button.enable = ReadSwitchAttribute(node, "enable", "true");
  button.text = ReadTextAttribute(node, "text", "");
  button.checked = ReadSwitchAttribute(node, "checked", "false");
  button.value = ReadTextAttribute(node, "data", "0");
}

}  // namespace VELM
