// The initial state of a text box.
#pragma once

#include <string>

#include "velm/TARNVelmElement.h"

namespace VELM {

class CTARNVelmTextBox : public CTARNVelmElement {
public:
  ~CTARNVelmTextBox() override;

  CTARNVelmTextBox* AsTextBox() override;
  void Load(const PropertyNode& node, CTARNVelmElement* parent) override;
  const std::string& GetName() const override;

  std::string name = "TextBox1";
  bool enable = true;
  std::string text;
};

}  // namespace VELM
