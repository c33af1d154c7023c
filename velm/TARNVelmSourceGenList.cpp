// The source-generation list.
#include "velm/TARNVelmSourceGenList.h"

namespace VELM {

// Builds the entries from SourceGeneration nodes and keeps them in a map of its own, apart from
// the inherited children, so ClearChildren must empty both.
CTARNVelmSourceGenList::~CTARNVelmSourceGenList() = default;

void CTARNVelmSourceGenList::ClearChildren() {
  for (auto& entry : entries) {
    entry.second->ClearChildren();
    entry.second.reset();
  }
  entries.clear();
  CTARNVelmElement::ClearChildren();
}

void CTARNVelmSourceGenList::LoadList(const PropertyNode& node, CTARNVelmElement* parent) {
  this->parent = parent;
  for (const PropertyNode& child : node.second) {
    if (child.first != "SourceGeneration") continue;
    auto entry = std::make_unique<CTARNVelmSourceGen>();
    entry->Load(child, this);
    // The key needs a loaded entry and is taken before the entry is moved.
    std::string key = entry->GetKey();
    // With a taken key nothing is moved, and the new entry is destroyed at the end of this pass.
    entries.try_emplace(key, std::move(entry));
  }
}

CTARNVelmSourceGen* CTARNVelmSourceGenList::FindEntry(const std::string& key) const {
  auto found = entries.find(key);
  return found == entries.end() ? nullptr : found->second.get();
}

}  // namespace VELM
