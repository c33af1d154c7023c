// An element that loads nothing; the base of the source-generation elements.
#pragma once

#include <string>

#include "velm/TARNVelmElement.h"

namespace VELM {

class CTARNVelmOther : public CTARNVelmElement {
public:
  ~CTARNVelmOther() override;

  CTARNVelmOther* AsOther() override;
  // Does nothing: the name stays empty and no parent is set.
  void Load(const PropertyNode& node, CTARNVelmElement* parent) override;
  const std::string& GetName() const override;

  std::string name;
};

}  // namespace VELM
