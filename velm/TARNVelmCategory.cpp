// A category.
#include "velm/TARNVelmCategory.h"

#include "velm/VelmAttributes.h"

namespace VELM {

// Loads a category in two steps: LoadName stores parent and name, then the base's loop loads the
// children; derived categories call LoadName and run a loop of their own.
CTARNVelmCategory::~CTARNVelmCategory() = default;

CTARNVelmCategory* CTARNVelmCategory::AsCategory() { return this; }

void CTARNVelmCategory::Load(const PropertyNode& node, CTARNVelmElement* parent) {
  LoadName(node, parent);
  LoadChildElements(node);
}

const std::string& CTARNVelmCategory::GetName() const { return name; }

void CTARNVelmCategory::LoadName(const PropertyNode& node, CTARNVelmElement* parent) {
  this->parent = parent;
  name = ReadTextAttribute(node, "name", "");
}

}  // namespace VELM
