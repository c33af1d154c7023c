// A parameter: text only, or child elements.
#include "velm/TARNVelmParameter.h"

#include "velm/VelmAttributes.h"

namespace VELM {

namespace {

bool HasChildElements(const PropertyNode& node) {
  // The property tree stores attributes as a child named `<xmlattr>`, so a tag with attributes and
  // text alone would otherwise seem to have elements.
  for (const PropertyNode& child : node.second)
    if (child.first != "<xmlattr>") return true;
  return false;
}

}  // namespace

CTARNVelmParameter::~CTARNVelmParameter() = default;

CTARNVelmParameter* CTARNVelmParameter::AsParameter() { return this; }

void CTARNVelmParameter::Load(const PropertyNode& node, CTARNVelmElement* parent) {
  this->parent = parent;
  name = ReadTextAttribute(node, "symbol", "");
  alias = ReadTextAttribute(node, "alias", "");
  // Either children or `value` is filled, not both: a parameter containing just the text 5 gets
  // the value "5", while one holding a SpinBox leaves `value` untouched.
  if (HasChildElements(node))
    LoadChildElements(node);
  else
    value = ReadTextContent(node);
}

const std::string& CTARNVelmParameter::GetName() const { return name; }

const std::string& CTARNVelmParameter::GetAlias() const { return alias; }

}  // namespace VELM
