// A text box.
#include "velm/TARNVelmTextBox.h"

#include "velm/VelmAttributes.h"

namespace VELM {

// Reads a text box's initial state from three attributes; the content goes into text, and the
// inherited value is left alone.
CTARNVelmTextBox::~CTARNVelmTextBox() = default;

CTARNVelmTextBox* CTARNVelmTextBox::AsTextBox() { return this; }

void CTARNVelmTextBox::Load(const PropertyNode& node, CTARNVelmElement* parent) {
  this->parent = parent;
  name = ReadTextAttribute(node, "name", "TextBox1");
  enable = ReadSwitchAttribute(node, "enable", "true");
  text = ReadTextAttribute(node, "text", "");
}

const std::string& CTARNVelmTextBox::GetName() const { return name; }

}  // namespace VELM
