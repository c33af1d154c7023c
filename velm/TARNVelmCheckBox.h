// The initial state of a check box; `value` holds its data text.
#pragma once

#include <string>

#include "velm/TARNVelmElement.h"

namespace VELM {

class CTARNVelmCheckBox : public CTARNVelmElement {
public:
  ~CTARNVelmCheckBox() override;

  CTARNVelmCheckBox* AsCheckBox() override;
  void Load(const PropertyNode& node, CTARNVelmElement* parent) override;
  const std::string& GetName() const override;

  std::string name = "CheckBox1";
  bool enable = true;
  std::string text;
  bool checked = false;
};

}  // namespace VELM
