// The settings root: reading the definition file.
#include "velm/TARNVelmSettings.h"

#include "support/XmlReader.h"

namespace VELM {

CTARNVelmSettings::~CTARNVelmSettings() = default;

CTARNVelmSettings* CTARNVelmSettings::AsSettings() { return this; }

void CTARNVelmSettings::Load(const PropertyNode&, CTARNVelmElement* parent) { this->parent = parent; }

const std::string& CTARNVelmSettings::GetName() const { return name; }

bool CTARNVelmSettings::LoadFile(const std::string& path) {
  CKVXXmlReader reader(path.c_str());
  std::string message;
  if (!reader.Read(message)) return false;
  ClearChildren();
  name = reader.tree.get<std::string>("Settings.Identity.<xmlattr>.fileversion", "");
  // An empty document has no root element to load.
  if (!reader.tree.empty()) Load(reader.tree.front(), this);
  return true;
}

}  // namespace VELM
