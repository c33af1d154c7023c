// A radio button.
#include "velm/TARNVelmRadioButton.h"

#include "velm/ButtonLoading.h"

namespace VELM {

// Leaves the loading of a radio button to LoadButton, as the check box does, but passes "Radio1"
// as the name.
CTARNVelmRadioButton::~CTARNVelmRadioButton() = default;

CTARNVelmRadioButton* CTARNVelmRadioButton::AsRadioButton() { return this; }

void CTARNVelmRadioButton::Load(const PropertyNode& node, CTARNVelmElement* parent) {
  LoadButton(*this, node, parent, "Radio1");
}

const std::string& CTARNVelmRadioButton::GetName() const { return name; }

}  // namespace VELM
