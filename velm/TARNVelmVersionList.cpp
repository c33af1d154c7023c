// The version list.
#include "velm/TARNVelmVersionList.h"

#include <memory>

namespace VELM {

// Builds the version list from the "Category" children of a node, pairing owned children with a
// typed pointer list.
CTARNVelmVersionList::~CTARNVelmVersionList() = default;

void CTARNVelmVersionList::ClearChildren() {
  // These pointers don't own their versions, so they go before the children do.
  versions.clear();
  CTARNVelmElement::ClearChildren();
}

void CTARNVelmVersionList::Load(const PropertyNode& node, CTARNVelmElement* parent) {
  LoadName(node, parent);
  for (const PropertyNode& child : node.second) {
    if (child.first != "Category") continue;
    auto version = std::make_unique<CTARNVelmVersion>();
    // Taken now because the move below empties `version`.
    CTARNVelmVersion* loaded = version.get();
    if (AdoptChild(std::move(version), child)) versions.push_back(loaded);
  }
}

}  // namespace VELM
