// The configuration values and the Middle-Wisp section.
#include "document/MWispConfigs.h"

#include <string>
#include <vector>

#include <boost/property_tree/ptree.hpp>

#include "document/XmlFileWriter.h"
#include "support/FlagText.h"
#include "support/XmlReader.h"
#include "velm/MWispSettings.h"
#include "velm/TARNVelmCheckBox.h"
#include "windows.h"

namespace {

using boost::property_tree::ptree;

// Moves the Wisp values between memory, the definition tree and the Middle-Wisp section of a
// project file. Reading checks the file's structure first and replaces the values only once the
// section is known to be usable. Writing reads the whole file into a tree, adds a section built
// from the current values and writes the tree back, so the target must already be an OruProject
// file. The definition supplies the starting values of a new project.
const char kProjectRoot[] = "OruProject";
const char kSection[] = "Middle-Wisp";
const int32_t kDefaultVersion = 100;

// The root element of a project file's tree, or null when it is not
// OruProject. Comments kept for writing may come before it.
ptree* ProjectRoot(ptree& tree) {
  // The first child that is not a comment decides: another name there gives null, even if an
  // OruProject element follows it.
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

// One child this plug-in knows: its text, or none for an element that
// holds others.
struct Known {
  const char* key;
  boost::optional<std::string> text;
};

// Each known child set where the node has it; one it lacks goes before the
// next known one the node has, else last. So the known keep their order and
// what this plug-in does not know stays where it was.
ptree& PutKnown(ptree& node, const std::vector<Known>& known) {
  auto next = node.end();
  for (auto child = known.rbegin(); child != known.rend(); ++child) {
    const auto found = node.find(child->key);
    next = found != node.not_found() ? node.to_iterator(found) : node.insert(next, {child->key, ptree()});
    if (child->text) next->second.data() = *child->text;
  }
  return node;
}

std::string BoolText(bool value) { return value ? "true" : "false"; }

// The values and versions written over the section as read.
ptree SectionFor(const CMWispConfigs& configs, const SectionVersions& versions) {
  ptree section = configs.sectionAsRead;
  PutKnown(section, {{"<xmlattr>", boost::none}, {"General", boost::none}});
  PutKnown(section.get_child("<xmlattr>"), {{"name", std::string("Wisp")},
                                            {"fileversion", std::to_string(versions.fileVersion)},
                                            {"pluginversion", std::to_string(versions.pluginVersion)},
                                            {"libversion", std::to_string(versions.libVersion)}});
  ptree& general =
      PutKnown(section.get_child("General"), {{"CFG_WISP_USE", BoolText(configs.use)}, {"Basic", boost::none}});
  PutKnown(general.get_child("Basic"), {{"CFG_WISP_MAX_CON_DEV_NUM", std::to_string(configs.maxConnectedDevices)},
                                        {"CFG_WISP_MAX_GATT_ATTR_NUM", std::to_string(configs.maxGattAttributes)},
                                        {"CFG_WISP_MTU", std::to_string(configs.mtu)},
                                        {"CFG_WISP_RPA_INTERVAL", std::to_string(configs.rpaInterval)}});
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
  // Only a failed write is shown to the user; an unreadable file or a foreign root just returns
  // false.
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

// Null changes nothing. Otherwise the pointer is replaced first, because the lookups below go
// through `settings`.
void CMWispConfigs::ApplyDefinitionDefaults(CMWispSettings* definition) {
  if (!definition) return;
  settings = definition;
  VELM::CTARNVelmElement* general = settings->FindChild("General");
  // Each lookup hands a null on to the next, so a definition without the check box leaves `use` as
  // it was, while the four numbers are still overwritten.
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
