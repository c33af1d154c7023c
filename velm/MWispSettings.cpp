// The Wisp definition root.
#include "velm/MWispSettings.h"

#include <memory>

#include "afxmodule.h"
#include "velm/ElementFactory.h"
#include "velm/TARNVelmBLEGeneral.h"
#include "velm/TARNVelmSpinBox.h"
#include "velm/VelmAttributes.h"

using VELM::CTARNVelmElement;
using VELM::PropertyNode;

namespace {

// The element a child of Configurations becomes, or null to skip it.
std::unique_ptr<CTARNVelmElement> CreateConfiguration(const PropertyNode& node) {
  // A `Category` never reaches the factory from here: General and Versions need classes of their
  // own, and one with another name is skipped with its whole subtree.
  if (node.first != "Category") return VELM::CreateElement(node.first);
  std::string name = VELM::ReadTextAttribute(node, "name", "");
  if (name == "General") return std::make_unique<VELM::CTARNVelmBLEGeneral>();
  if (name == "Versions") return std::make_unique<VELM::CTARNVelmVersionList>();
  return nullptr;
}

// The first child of this tag, or null.
const PropertyNode* FirstChild(const PropertyNode& node, const char* tag) {
  // The result points into `node`, so it is valid only while the reader's tree exists.
  for (const PropertyNode& child : node.second)
    if (child.first == tag) return &child;
  return nullptr;
}

// Ties a parameter symbol and the name of the control below it to the number they fill. A further
// number needs a row here, a member, and a default in GetBasicDefaults.
struct BasicControl {
  const char* symbol;
  const char* control;
  int32_t BasicDefaults::*member;
};

const BasicControl kBasicControls[] = {
    {"CFG_WISP_MAX_CON_DEV_NUM", "IDC_ED_MAX_CON_DEV_NUM", &BasicDefaults::maxConDevNum},
    {"CFG_WISP_MAX_GATT_ATTR_NUM", "IDC_ED_MAX_GATT_ATTR_NUM", &BasicDefaults::maxGattAttrNum},
    {"CFG_WISP_MTU", "IDC_ED_MTU", &BasicDefaults::mtu},
    {"CFG_WISP_RPA_INTERVAL", "IDC_ED_RPA_INTERVAL", &BasicDefaults::rpaInterval},
};

}  // namespace

// The body runs before the members are destroyed, so the children go while the root they point to
// is still whole.
CMWispSettings::~CMWispSettings() {
  sourceGenerationList.ClearChildren();
  CTARNVelmElement::ClearChildren();
}

// The common lists go too: a reset root that then fails to load keeps
// nothing of the definition before.
void CMWispSettings::ClearChildren() {
  sourceGenerationList.ClearChildren();
  CTARNVelmElement::ClearChildren();
  scriptFiles.clear();
  copyFiles.clear();
}

void CMWispSettings::Load(const PropertyNode& node, CTARNVelmElement* parent) {
  // LoadFile passes the root as its own parent, so a walk up the tree must stop at the root and
  // not wait for null.
  this->parent = parent;
  // Shows the hourglass until the function is left, by whichever return.
  CWaitCursor wait;
  // Emptied first: a file without Configurations must not keep the lists of the one before.
  scriptFiles.clear();
  copyFiles.clear();
  // The order matters: each section is read only if the one before it exists. A file with
  // Configurations and SourceGenerationList but no SourceGeneration gets its categories and
  // nothing more. LoadFile returns true in these cases, and after an exception caught here.
  try {
    const PropertyNode* configurations = FirstChild(node, "Configurations");
    if (!configurations) return;
    LoadConfigurations(*configurations);
    const PropertyNode* sourceGeneration = FirstChild(node, "SourceGeneration");
    if (!sourceGeneration) return;
    LoadSourceGeneration(*sourceGeneration);
    const PropertyNode* sourceGenerationList = FirstChild(node, "SourceGenerationList");
    // `this->` is needed because the local pointer hides the member of the same name.
    if (sourceGenerationList) this->sourceGenerationList.LoadList(*sourceGenerationList, this);
  } catch (...) {
    // What was loaded before the failure stays.
  }
}

void CMWispSettings::LoadConfigurations(const PropertyNode& node) {
  for (const PropertyNode& child : node.second) {
    std::unique_ptr<CTARNVelmElement> element = CreateConfiguration(child);
    // The first element of a name wins; AdoptChild destroys a later one with the same name.
    if (element) AdoptChild(std::move(element), child);
  }
}

void CMWispSettings::LoadSourceGeneration(const PropertyNode& node) {
  // Repeated ScriptFiles or CopyFiles blocks add up in the same map.
  for (const PropertyNode& child : node.second) {
    if (child.first == "ScriptFiles")
      VELM::ReadCompilerFileMap(child, scriptFiles);
    else if (child.first == "CopyFiles")
      VELM::ReadCompilerFileMap(child, copyFiles);
  }
}

VELM::CTARNVelmVersionList* CMWispSettings::GetVersionList() const {
  CTARNVelmElement* versions = FindChild("Versions");
  VELM::CTARNVelmCategory* category = versions ? versions->AsCategory() : nullptr;
  // There is no query for a version list, hence the cast. A plain category that happens to be
  // called Versions gives null here, as does a missing one.
  return dynamic_cast<VELM::CTARNVelmVersionList*>(category);
}

BasicDefaults CMWispSettings::GetBasicDefaults() const {
  BasicDefaults defaults = {2, 25, 247, 900};
  CTARNVelmElement* general = FindChild("General");
  CTARNVelmElement* basic = general ? general->FindChild("Basic") : nullptr;
  if (!basic) return defaults;
  for (const BasicControl& row : kBasicControls) {
    // Two steps down: the parameter is found by its symbol, then the control inside it by name.
    CTARNVelmElement* control = basic->FindChildOfChild(row.symbol, row.control);
    VELM::CTARNVelmSpinBox* spinBox = control ? control->AsSpinBox() : nullptr;
    // Each number falls back alone: if only the MTU spin box is missing, `mtu` stays 247 while the
    // other three take their loaded positions.
    if (spinBox) defaults.*row.member = spinBox->pos;
  }
  return defaults;
}
