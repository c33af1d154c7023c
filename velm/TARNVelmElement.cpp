// The element base: type queries, children and the common child loop.
#include "velm/TARNVelmElement.h"

#include "velm/ElementFactory.h"

namespace VELM {

// Owns the children of the definition tree and builds them from nodes. LoadChildElement asks the
// factory for an element by tag, and AdoptChild loads it and files it under its name. The
// destructor names the base's ClearChildren because a virtual call made here would no longer reach
// a derived class, whose members are already gone.
CTARNVelmElement::~CTARNVelmElement() { CTARNVelmElement::ClearChildren(); }

CTARNVelmSettings* CTARNVelmElement::AsSettings() { return nullptr; }
CTARNVelmCategory* CTARNVelmElement::AsCategory() { return nullptr; }
CTARNVelmParameter* CTARNVelmElement::AsParameter() { return nullptr; }
CTARNVelmSpinBox* CTARNVelmElement::AsSpinBox() { return nullptr; }
CTARNVelmTextBox* CTARNVelmElement::AsTextBox() { return nullptr; }
CTARNVelmRadioButton* CTARNVelmElement::AsRadioButton() { return nullptr; }
CTARNVelmCheckBox* CTARNVelmElement::AsCheckBox() { return nullptr; }
CTARNVelmComboBox* CTARNVelmElement::AsComboBox() { return nullptr; }
CTARNVelmRange* CTARNVelmElement::AsRange() { return nullptr; }
CTARNVelmOther* CTARNVelmElement::AsOther() { return nullptr; }
CTARNVelmFixedMemPool* CTARNVelmElement::AsFixedMemPool() { return nullptr; }

void CTARNVelmElement::ClearChildren() {
  for (auto& child : children) {
    child.second->ClearChildren();
    child.second.reset();
  }
  children.clear();
}

bool CTARNVelmElement::AddChild(const std::string& name, CTARNVelmElement* element) {
  // Reserves the name with a null pointer; a taken name leaves the existing child in place.
  auto slot = children.try_emplace(name);
  if (!slot.second) return false;
  slot.first->second.reset(element);
  return true;
}

CTARNVelmElement* CTARNVelmElement::FindChild(const std::string& name) const {
  auto found = children.find(name);
  return found == children.end() ? nullptr : found->second.get();
}

// Null when either step finds nothing.
CTARNVelmElement* CTARNVelmElement::FindChildOfChild(const std::string& first, const std::string& second) const {
  CTARNVelmElement* child = FindChild(first);
  return child ? child->FindChild(second) : nullptr;
}

CTARNVelmElement* CTARNVelmElement::AdoptChild(std::unique_ptr<CTARNVelmElement> child, const PropertyNode& node) {
  // Load must run before GetName, since the name that serves as key is read from the node.
  child->Load(node, this);
  std::string name = child->GetName();
  // The unique_ptr keeps ownership until AddChild has accepted the pointer; on refusal it destroys
  // the child on return.
  if (!AddChild(name, child.get())) return nullptr;
  return child.release();
}

void CTARNVelmElement::LoadChildElement(const PropertyNode& node) {
  std::unique_ptr<CTARNVelmElement> child = CreateElement(node.first);
  // A tag for which the factory gives null is skipped.
  if (child) AdoptChild(std::move(child), node);
}

void CTARNVelmElement::LoadChildElements(const PropertyNode& node) {
  for (const PropertyNode& child : node.second) LoadChildElement(child);
}

}  // namespace VELM
