// The items and initial selection of a combo box.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "velm/TARNVelmElement.h"

namespace VELM {

class CTARNVelmComboBox : public CTARNVelmElement {
public:
  ~CTARNVelmComboBox() override;

  CTARNVelmComboBox* AsComboBox() override;
  void Load(const PropertyNode& node, CTARNVelmElement* parent) override;
  const std::string& GetName() const override;

  std::string name = "ComboBox1";
  bool enable = true;
  int32_t selectedIndex = 0;
  // (text in code page 932, data); never empty once loaded.
  std::vector<std::pair<std::string, std::string>> items;
};

}  // namespace VELM
