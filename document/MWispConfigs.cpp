// The configuration values and the Middle-Wisp section.
#include "document/MWispConfigs.h"

#include <string>

#include <boost/property_tree/ptree.hpp>

#include "document/XmlFileWriter.h"
#include "support/FlagText.h"
#include "support/XmlReader.h"
#include "velm/MWispSettings.h"
#include "velm/TARNVelmCheckBox.h"
#include "windows.h"

namespace {

using boost::property_tree::ptree;

const char kProjectRoot[] = "OruProject";
const char kSection[] = "Middle-Wisp";
const int32_t kDefaultVersion = 100;

// The root element of a project file's tree, or null when it is not
// OruProject. Comments kept for writing may come before it.
ptree* ProjectRoot(ptree& tree) {
  for (ptree::value_type& child : tree)
    if (child.first != "<xmlcomment>") return child.first == kProjectRoot ? &child.second : nullptr;
  return nullptr;
}

// The first section in document order, or null.
const ptree* FindSection(const ptree& root) {
  for (const ptree::value_type& child : root)
    if (child.first == kSection) return &child.second;
  return nullptr;
}

void ShowWriteError(const std::string& path, const std::string& message) {
  std::string text = "XMLException Error at file \"" + path + "\", line 0\n  Message: " + message;
  MessageBoxA(nullptr, text.c_str(), nullptr, MB_ICONERROR);
}

// The first child of this tag, appended when there is none.
ptree& Child(ptree& node, const char* tag) {
  const auto found = node.find(tag);
  return found != node.not_found() ? node.to_iterator(found)->second : node.push_back({tag, ptree()})->second;
}

// The values and versions written over the section as read: what this
// plug-in does not know stays where it was, what it knows and the section
// lacks comes after it.
ptree SectionFor(const CMWispConfigs& configs, const SectionVersions& versions) {
  ptree section = configs.sectionAsRead;
  section.put("<xmlattr>.name", "Wisp");
  section.put("<xmlattr>.fileversion", versions.fileVersion);
  section.put("<xmlattr>.pluginversion", versions.pluginVersion);
  section.put("<xmlattr>.libversion", versions.libVersion);
  ptree& general = Child(section, "General");
  general.put("CFG_WISP_USE", configs.use);
  ptree& basic = Child(general, "Basic");
  basic.put("CFG_WISP_MAX_CON_DEV_NUM", configs.maxConnectedDevices);
  basic.put("CFG_WISP_MAX_GATT_ATTR_NUM", configs.maxGattAttributes);
  basic.put("CFG_WISP_MTU", configs.mtu);
  basic.put("CFG_WISP_RPA_INTERVAL", configs.rpaInterval);
  return section;
}

}  // namespace

CMWispConfigs::CMWispConfigs(CMWispSettings* settings) : settings(settings) {}

CMWispConfigs::~CMWispConfigs() = default;

bool CMWispConfigs::ReadSection(const char* path, SectionVersions& versions) {
  if (!path) return false;
  CKVXXmlReader reader(path);
  std::string message;
  // Comments kept: the section is written back with them.
  if (!reader.Read(message, true)) return false;
  const ptree* root = ProjectRoot(reader.tree);
  const ptree* section = root ? FindSection(*root) : nullptr;
  if (!section) return false;
  boost::optional<const ptree&> general = section->get_child_optional("General");
  if (!general) return false;
  versions.fileVersion = section->get("<xmlattr>.fileversion", kDefaultVersion);
  versions.pluginVersion = section->get("<xmlattr>.pluginversion", kDefaultVersion);
  versions.libVersion = section->get("<xmlattr>.libversion", kDefaultVersion);
  ResetValues();
  use = ReadFlagText(general->get("CFG_WISP_USE", std::string()), false);
  maxConnectedDevices = general->get("Basic.CFG_WISP_MAX_CON_DEV_NUM", maxConnectedDevices);
  maxGattAttributes = general->get("Basic.CFG_WISP_MAX_GATT_ATTR_NUM", maxGattAttributes);
  mtu = general->get("Basic.CFG_WISP_MTU", mtu);
  rpaInterval = general->get("Basic.CFG_WISP_RPA_INTERVAL", rpaInterval);
  sectionAsRead = *section;
  return true;
}

bool CMWispConfigs::WriteSection(const char* path, const SectionVersions& versions) {
  if (!path) return false;
  CKVXXmlReader reader(path);
  std::string message;
  // The file is written back whole: its comments stay.
  if (!reader.Read(message, true)) return false;
  ptree* root = ProjectRoot(reader.tree);
  if (!root) return false;
  // A section already there stays: the host hands the file over without ours.
  root->push_back(ptree::value_type(kSection, SectionFor(*this, versions)));
  if (WriteXmlFileReplacing(path, reader.tree, message)) return true;
  ShowWriteError(path, message);
  return false;
}

bool CMWispConfigs::WriteExportSection(const char* path, const SectionVersions& versions) {
  return WriteSection(path, versions);
}

void CMWispConfigs::ResetValues() {
  use = false;
  selectedCoreId = 0;
  maxConnectedDevices = 2;
  maxGattAttributes = 25;
  mtu = 247;
  rpaInterval = 900;
  sectionAsRead.clear();
}

void CMWispConfigs::ApplyDefinitionDefaults(CMWispSettings* definition) {
  if (!definition) return;
  settings = definition;
  VELM::CTARNVelmElement* general = settings->FindChild("General");
  VELM::CTARNVelmElement* control = general ? general->FindChildOfChild("CFG_WISP_USE", "IDC_CHK_USE") : nullptr;
  VELM::CTARNVelmCheckBox* checkBox = control ? control->AsCheckBox() : nullptr;
  if (checkBox) use = checkBox->checked;
  BasicDefaults defaults = settings->GetBasicDefaults();
  maxConnectedDevices = defaults.maxConDevNum;
  maxGattAttributes = defaults.maxGattAttrNum;
  mtu = defaults.mtu;
  rpaInterval = defaults.rpaInterval;
}

ConfigUserValues CMWispConfigs::GetUserValues() const {
  return ConfigUserValues{use, maxConnectedDevices, maxGattAttributes, mtu, rpaInterval, sectionAsRead};
}

void CMWispConfigs::SetUserValues(const ConfigUserValues& values) {
  use = values.use;
  maxConnectedDevices = values.maxConnectedDevices;
  maxGattAttributes = values.maxGattAttributes;
  mtu = values.mtu;
  rpaInterval = values.rpaInterval;
  sectionAsRead = values.sectionAsRead;
}
