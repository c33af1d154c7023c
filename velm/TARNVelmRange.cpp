// A range.
#include "velm/TARNVelmRange.h"

#include "velm/VelmAttributes.h"

namespace VELM {

// Reads a range's name and its two limits from attributes, with 0 as the fallback for each limit,
// and stores the limits as they were read.
CTARNVelmRange::~CTARNVelmRange() = default;

CTARNVelmRange* CTARNVelmRange::AsRange() { return this; }

void CTARNVelmRange::Load(const PropertyNode& node, CTARNVelmElement* parent) {
  this->parent = parent;
  name = ReadTextAttribute(node, "name", "");
  lower = ReadNumberAttribute(node, "lower", 0);
  upper = ReadNumberAttribute(node, "upper", 0);
}

const std::string& CTARNVelmRange::GetName() const { return name; }

}  // namespace VELM
