// A named group of parameters, controls and further categories.
#pragma once

#include <string>

#include "velm/TARNVelmElement.h"

namespace VELM {

class CTARNVelmCategory : public CTARNVelmElement {
public:
  ~CTARNVelmCategory() override;

  CTARNVelmCategory* AsCategory() override;
  void Load(const PropertyNode& node, CTARNVelmElement* parent) override;
  const std::string& GetName() const override;

  std::string name;

protected:
  void LoadName(const PropertyNode& node, CTARNVelmElement* parent);
};

}  // namespace VELM
