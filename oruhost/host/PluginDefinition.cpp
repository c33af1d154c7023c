// Reading the plug-in's definition file and its definition markup.
#include "oruhost/host/PluginDefinition.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/iostreams/device/array.hpp>
#include <boost/iostreams/stream.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "oruhost/host/DecimalNumber.h"
#include "oruhost/host/HostError.h"
#include "oruhost/host/XmlFaultReason.h"
#include "oruhost/system/FilePath.h"
#include "winpath.h"

namespace pt = boost::property_tree;

namespace {

const char kAttributes[] = "<xmlattr>";

// The first element of a document.
const pt::ptree* RootElement(const pt::ptree& document) {
  for (const auto& child : document) {
    if (child.first != "<xmlcomment>" && child.first != kAttributes) return &child.second;
  }
  return nullptr;
}

pt::ptree ParseXml(const std::string& text, const std::string& what) {
  const std::string fault = XmlFaultReason(text);
  if (!fault.empty()) throw HostError(what + ": " + fault);
  pt::ptree document;
  try {
    boost::iostreams::stream<boost::iostreams::array_source> xml(text.data(), text.size());
    pt::read_xml(xml, document, pt::xml_parser::trim_whitespace);
  } catch (const pt::xml_parser_error& error) {
    throw HostError(what + ": it is not well-formed XML: " + error.message());
  }
  return document;
}

std::string Attribute(const pt::ptree& node, const char* name) {
  return node.get<std::string>(std::string(kAttributes) + "." + name, "");
}

int32_t Number(const pt::ptree& node, const char* name) {
  int32_t value = 0;
  return ParseInt32(Attribute(node, name), value) ? value : 0;
}

// Control and parameter tags are read in any letter case.
bool IsTag(const std::string& tag, const char* name) { return boost::algorithm::iequals(tag, name); }

DefinitionParameter ReadParameter(const pt::ptree& node) {
  DefinitionParameter parameter;
  parameter.symbol = Attribute(node, "symbol");
  for (const auto& child : node) {
    if (IsTag(child.first, "CheckBox")) {
      parameter.control = DefinitionParameter::Control::kCheckBox;
    } else if (IsTag(child.first, "SpinBox")) {
      parameter.control = DefinitionParameter::Control::kSpinBox;
      parameter.lower = Number(child.second, "lower");
      parameter.upper = Number(child.second, "upper");
      for (const auto& accel : child.second) {
        if (IsTag(accel.first, "Accel"))
          parameter.accels.emplace_back(static_cast<uint32_t>(Number(accel.second, "sec")),
                                        static_cast<uint32_t>(Number(accel.second, "inc")));
      }
    } else {
      continue;
    }
    break;
  }
  return parameter;
}

void ReadParameters(const pt::ptree& node, std::vector<DefinitionParameter>& parameters) {
  for (const auto& child : node) {
    if (child.first == kAttributes || child.first == "<xmlcomment>") continue;
    if (IsTag(child.first, "Parameter"))
      parameters.push_back(ReadParameter(child.second));
    else
      ReadParameters(child.second, parameters);
  }
}

// The Compiler groups of one SourceGeneration element's lists.
void ReadCompilers(const pt::ptree& generation, std::set<std::string>& compilers) {
  for (const auto& list : generation) {
    if (list.first != "ScriptFiles" && list.first != "CopyFiles") continue;
    for (const auto& group : list.second) {
      if (group.first == "Compiler") compilers.insert(Attribute(group.second, "name"));
    }
  }
}

std::string ReadText(std::ifstream&& in, const std::string& what) {
  std::ostringstream text;
  if (!(in && text << in.rdbuf())) throw HostError("cannot read " + what);
  return text.str();
}

}  // namespace

const DefinitionParameter* PluginDefinition::FindParameter(const std::string& symbol) const {
  for (const DefinitionParameter& parameter : parameters) {
    if (parameter.symbol == symbol) return &parameter;
  }
  return nullptr;
}

std::vector<std::string> PluginDefinition::ParameterNames() const {
  std::vector<std::string> names;
  for (const DefinitionParameter& parameter : parameters) names.push_back(parameter.symbol);
  return names;
}

std::string ExpandMacros(const std::string& path, const std::string& root, const std::string& cfg) {
  const size_t end = path.find('\\');
  const std::string first = path.substr(0, end);
  const std::string rest = end == std::string::npos ? "" : path.substr(end);
  const std::pair<const char*, std::string> macros[] = {
      {"$(ORU_ROOT)", root},
      {"$(ORU_CFG)", cfg},
      {"$(ORU_CFG_BRV)", cfg.empty() ? "" : cfg + "\\Brevo"},
      {"$(ORU_CFG_AMP)", cfg.empty() ? "" : cfg + "\\Amplo"},
  };
  for (const auto& macro : macros) {
    if (first == macro.first && !macro.second.empty()) return macro.second + rest;
  }
  return path;
}

PluginDefinition ParseDefinitionMarkup(const std::string& text) {
  const pt::ptree document = ParseXml(text, "the definition markup");
  PluginDefinition definition;
  const pt::ptree* root = RootElement(document);
  if (!root) return definition;
  std::set<std::string> compilers;
  for (const auto& child : *root) {
    if (child.first == "Configurations") {
      ReadParameters(child.second, definition.parameters);
    } else if (child.first == "SourceGeneration") {
      ReadCompilers(child.second, compilers);
    } else if (child.first == "SourceGenerationList") {
      for (const auto& entry : child.second) {
        if (entry.first == "SourceGeneration") ReadCompilers(entry.second, compilers);
      }
    }
  }
  definition.compilers.assign(compilers.begin(), compilers.end());
  return definition;
}

PluginDefinition ReadPluginDefinition(const std::string& definitionFile, const std::string& root,
                                      const std::string& cfg) {
  const std::string fileWhat = "the plug-in definition file '" + definitionFile + "'";
  const pt::ptree file =
      ParseXml(ReadText(std::ifstream(FilePath(definitionFile), std::ios::binary), fileWhat), fileWhat);
  const pt::ptree* top = RootElement(file);
  std::string markup;
  if (top) {
    // The last VelmFile wins, as the plug-in reads it.
    for (const auto& child : *top) {
      if (child.first == "VelmFile") markup = child.second.data();
    }
  }
  if (markup.empty()) throw HostError(fileWhat + " names no definition markup (VelmFile)");
  const std::string native = WinPathToNative(ExpandMacros(markup, root, cfg));
  return ParseDefinitionMarkup(
      ReadText(std::ifstream(native, std::ios::binary), "the definition markup '" + native + "'"));
}
