// A combo box; its item texts are converted for the window.
#include "velm/TARNVelmComboBox.h"

#include "support/TextConversion.h"
#include "velm/VelmAttributes.h"

namespace VELM {

// Fills a combo box from its node: the attributes first, then one pair of text and data for each
// Item child.
CTARNVelmComboBox::~CTARNVelmComboBox() = default;

CTARNVelmComboBox* CTARNVelmComboBox::AsComboBox() { return this; }

void CTARNVelmComboBox::Load(const PropertyNode& node, CTARNVelmElement* parent) {
  this->parent = parent;
  name = ReadTextAttribute(node, "name", "ComboBox1");
  enable = ReadSwitchAttribute(node, "enable", "true");
  selectedIndex = ReadNumberAttribute(node, "selectedindex", 0);
  // A repeated Load replaces the items instead of adding to them.
  items.clear();
  for (const PropertyNode& child : node.second) {
    if (child.first != "Item") continue;
    items.emplace_back(Utf8ToCp932(ReadTextAttribute(child, "text", "")), ReadTextAttribute(child, "data", "0"));
  }
  // Without any Item child, one pair with empty text and data "0" keeps the list non-empty.
  if (items.empty()) items.emplace_back("", "0");
}

const std::string& CTARNVelmComboBox::GetName() const { return name; }

}  // namespace VELM
