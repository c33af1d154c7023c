// The root of a definition tree; its name is the file version.
#pragma once

#include <string>

#include "velm/TARNVelmElement.h"

namespace VELM {

class CTARNVelmSettings : public CTARNVelmElement {
public:
  ~CTARNVelmSettings() override;

  CTARNVelmSettings* AsSettings() override;
  // Only stores the parent.
  void Load(const PropertyNode& node, CTARNVelmElement* parent) override;
  const std::string& GetName() const override;
  // Reads the definition file and loads the tree anew. False when the file
  // could not be read (the reader has told the user); the tree is then kept.
  virtual bool LoadFile(const std::string& path);

  std::string name;
};

}  // namespace VELM
