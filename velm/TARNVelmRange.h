// A named pair of limits.
#pragma once

#include <cstdint>
#include <string>

#include "velm/TARNVelmElement.h"

namespace VELM {

// Holds a name and two signed 32-bit limits, both 0 until Load fills them; AsRange identifies it
// among other elements.
class CTARNVelmRange : public CTARNVelmElement {
public:
  ~CTARNVelmRange() override;

  CTARNVelmRange* AsRange() override;
  void Load(const PropertyNode& node, CTARNVelmElement* parent) override;
  const std::string& GetName() const override;

  std::string name;
  int32_t lower = 0;
  int32_t upper = 0;
};

}  // namespace VELM
