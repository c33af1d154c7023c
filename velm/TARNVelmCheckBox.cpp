// A check box.
#include "velm/TARNVelmCheckBox.h"

#include "velm/ButtonLoading.h"

namespace VELM {

// Leaves the loading of a check box to LoadButton, passing "CheckBox1", the name the object also
// starts with.
CTARNVelmCheckBox::~CTARNVelmCheckBox() = default;

CTARNVelmCheckBox* CTARNVelmCheckBox::AsCheckBox() { return this; }

void CTARNVelmCheckBox::Load(const PropertyNode& node, CTARNVelmElement* parent) {
  LoadButton(*this, node, parent, "CheckBox1");
}

const std::string& CTARNVelmCheckBox::GetName() const { return name; }

}  // namespace VELM
