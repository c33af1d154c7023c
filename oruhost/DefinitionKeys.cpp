// Reading the parameter symbols of the plug-in's definition markup.
#include "oruhost/DefinitionKeys.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <boost/property_tree/xml_parser.hpp>

#include "oruhost/FilePath.h"
#include "oruhost/HostPaths.h"
#include "oruhost/NearestName.h"
#include "oruhost/SystemPath.h"
#include "oruhost/XmlDepth.h"
#include "winpath.h"

namespace pt = boost::property_tree;

namespace {

const size_t kDepthLimit = 256;

// The XML file's tree; false when it cannot be read.
bool ReadTree(const std::string& path, pt::ptree& tree) {
  try {
    std::ifstream in(FilePath(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || NestsDeeperThan(text.str(), kDepthLimit))
      return false;
    std::istringstream xml(text.str());
    pt::read_xml(xml, tree, pt::xml_parser::trim_whitespace);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The path with its path macro expanded as the plug-in expands it, native.
std::string ExpandedPath(const std::string& text, const HostOptions& options) {
  const std::pair<const char*, std::string> macros[] = {
      {"$(ORU_ROOT)", PluginPath(options.root)},
      {"$(ORU_CFG_BRV)", PluginPath(options.cfg) + "\\Brevo"},
      {"$(ORU_CFG_AMP)", PluginPath(options.cfg) + "\\Amplo"},
      {"$(ORU_CFG)", PluginPath(options.cfg)},
  };
  std::string win = text;
  for (const auto& macro : macros) {
    if (text.compare(0, std::char_traits<char>::length(macro.first), macro.first) == 0) {
      win = macro.second + text.substr(std::char_traits<char>::length(macro.first));
      break;
    }
  }
  return HostPath(WinPathToNative(win));
}

bool IsParameterTag(const std::string& tag) {
  const std::string parameter = "parameter";
  return tag.size() == parameter.size() &&
         std::equal(tag.begin(), tag.end(), parameter.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

void CollectSymbols(const pt::ptree& tree, std::vector<std::string>& keys) {
  for (const auto& child : tree) {
    if (child.first == "<xmlattr>" || child.first == "<xmlcomment>")
      continue;
    const std::string symbol = child.second.get("<xmlattr>.symbol", "");
    if (IsParameterTag(child.first) && !symbol.empty() && std::find(keys.begin(), keys.end(), symbol) == keys.end())
      keys.push_back(symbol);
    CollectSymbols(child.second, keys);
  }
}

}  // namespace

std::vector<std::string> DefinitionKeys(const HostOptions& options) {
  pt::ptree pluginDefinition;
  if (!ReadTree(options.pluginDef, pluginDefinition) || pluginDefinition.empty())
    return {};
  // The root's VelmFile child; a later one wins.
  std::string velmFile;
  for (const auto& child : pluginDefinition.back().second) {
    if (child.first == "VelmFile")
      velmFile = child.second.data();
  }
  pt::ptree markup;
  std::vector<std::string> keys;
  try {
    if (!velmFile.empty() && ReadTree(ExpandedPath(velmFile, options), markup))
      CollectSymbols(markup, keys);
  } catch (const std::exception&) {
    // A path the host cannot convert gives no keys.
  }
  return keys;
}

std::string UnknownKeyNote(const std::string& key, const std::vector<std::string>& keys) {
  const std::string note = "the plug-in answered no value for '" + key + "'";
  if (std::find(keys.begin(), keys.end(), key) != keys.end())
    return note + "; it is a parameter of the definition that the plug-in does not answer";
  if (keys.empty())
    return note;
  std::string all;
  for (const std::string& name : keys)
    all += (all.empty() ? "" : ", ") + name;
  return note + DidYouMean(key, keys, "the definition's parameters are " + all);
}
