// Comparing the plug-in's section as read with the section it saved.
#include "oruhost/host/ForeignSettings.h"

#include <set>

#include "oruhost/host/DecimalNumber.h"
#include "oruhost/host/ProjectFile.h"
#include "oruhost/host/ProjectFileText.h"
#include "oruhost/host/ProjectFileXml.h"

namespace pt = boost::property_tree;

namespace {

// The section's own attributes, which every plug-in version writes anew.
const std::set<std::string> kHeader = {"name", "fileversion", "pluginversion", "libversion"};

struct Comparison {
  std::vector<std::string> kept;
  std::vector<std::string> dropped;
};

bool IsElement(const pt::ptree::value_type& child) {
  return child.first != kXmlAttributes && child.first != kXmlComment;
}

bool HasElements(const pt::ptree& node) {
  for (const auto& child : node)
    if (IsElement(child)) return true;
  return false;
}

// The element at a path of element names in `section`, first of each name.
const pt::ptree* Find(const pt::ptree& section, const std::vector<std::string>& names) {
  const pt::ptree* node = &section;
  for (const std::string& name : names) {
    const auto found = node->find(name);
    if (found == node->not_found()) return nullptr;
    node = &found->second;
  }
  return node;
}

std::string PathText(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : "/") + name;
  return text;
}

// One setting: `written` holds it as read (kept), holds it otherwise (the
// plug-in wrote its own value), or lacks it (dropped).
void Compare(const std::string& name, const boost::optional<std::string>& now, const std::string& before,
             Comparison& comparison) {
  if (!now)
    comparison.dropped.push_back(name);
  else if (*now == before)
    comparison.kept.push_back(name);
}

void CompareElement(const pt::ptree& node, std::vector<std::string>& names, const pt::ptree& written,
                    const KnowsKey& knows, Comparison& comparison) {
  const pt::ptree* now = Find(written, names);
  const std::string at = PathText(names);
  const auto attributes = node.get_child_optional(kXmlAttributes);
  for (const auto& attribute : attributes ? *attributes : pt::ptree()) {
    if (names.empty() && kHeader.count(attribute.first)) continue;
    const pt::ptree* value = now ? Find(*now, {kXmlAttributes, attribute.first}) : nullptr;
    Compare(at + "@" + attribute.first, value ? boost::make_optional(value->data()) : boost::none,
            attribute.second.data(), comparison);
  }
  if (!names.empty() && !HasElements(node)) {
    // A value of its own: the plug-in knows the key.
    if (now && now->data() != node.data()) return;
    if (!knows(names.back()))
      Compare(at, now ? boost::make_optional(now->data()) : boost::none, node.data(), comparison);
    return;
  }
  for (const auto& child : node) {
    if (!IsElement(child)) continue;
    names.push_back(child.first);
    CompareElement(child.second, names, written, knows, comparison);
    names.pop_back();
  }
}

std::string List(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

std::vector<std::string> ForeignSettingsNotes(const pt::ptree& read, const pt::ptree& written, const KnowsKey& knows) {
  int32_t before = 0;
  int32_t now = 0;
  if (!ParseInt32(read.get("<xmlattr>.pluginversion", ""), before) ||
      !ParseInt32(written.get("<xmlattr>.pluginversion", ""), now) || before <= now)
    return {};
  Comparison comparison;
  std::vector<std::string> names;
  CompareElement(read, names, written, knows, comparison);
  const std::string origin = std::string(kPluginSection) + " came from plug-in version " + std::to_string(before) +
                             "; this one (" + std::to_string(now) + ") ";
  std::vector<std::string> notes;
  if (!comparison.kept.empty())
    notes.push_back(origin + "kept what it does not know as it was: " + List(comparison.kept));
  if (!comparison.dropped.empty())
    notes.push_back(origin + "left out what it does not know: " + List(comparison.dropped));
  return notes;
}

pt::ptree ReadPluginSection(const std::string& path) {
  std::string text, reason;
  pugi::xml_document xml;
  if (!ReadProjectText(path, kMaxProjectBytes, text, reason) || !ParseProjectXml(text, xml).empty()) return {};
  const pugi::xml_node section = xml.child(kProjectRoot).child(kPluginSection);
  return section ? XmlElementTree(section) : pt::ptree();
}
