// A spin box and its acceleration steps.
#include "velm/TARNVelmSpinBox.h"

#include "velm/VelmAttributes.h"

namespace VELM {

// Reads a spin box's limits, position, number base and acceleration steps, which ApplyToControls
// and NormalizeEditText later use.
CTARNVelmSpinBox::~CTARNVelmSpinBox() = default;

CTARNVelmSpinBox* CTARNVelmSpinBox::AsSpinBox() { return this; }

void CTARNVelmSpinBox::Load(const PropertyNode& node, CTARNVelmElement* parent) {
  this->parent = parent;
  name = ReadTextAttribute(node, "name", "SpinBox1");
  enable = ReadSwitchAttribute(node, "enable", "true");
  lower = ReadNumberAttribute(node, "lower", 0);
  upper = ReadNumberAttribute(node, "upper", 100);
  pos = ReadNumberAttribute(node, "pos", 0);
  base = ReadNumberAttribute(node, "base", 10);
  // Drops the steps of an earlier Load.
  accels.clear();
  for (const PropertyNode& child : node.second) {
    if (child.first != "Accel") continue;
    accels.push_back({static_cast<UINT>(ReadNumberAttribute(child, "sec", 1000)),
                      static_cast<UINT>(ReadNumberAttribute(child, "inc", 1))});
  }
  // The first step's increment is also the multiple NormalizeEditText rounds to; with 1, a number
  // inside the limits stays as it is.
  if (accels.empty()) accels.push_back({1000, 1});
}

const std::string& CTARNVelmSpinBox::GetName() const { return name; }

}  // namespace VELM
