// A configuration key of the definition: its text value, or the controls that edit it.
#pragma once

#include <string>

#include "velm/TARNVelmElement.h"

namespace VELM {

class CTARNVelmParameter : public CTARNVelmElement {
public:
  ~CTARNVelmParameter() override;

  CTARNVelmParameter* AsParameter() override;
  void Load(const PropertyNode& node, CTARNVelmElement* parent) override;
  const std::string& GetName() const override;
  virtual const std::string& GetAlias() const;

  std::string name;  // symbol
  std::string alias;
};

}  // namespace VELM
