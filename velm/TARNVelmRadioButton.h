// The initial state of a radio button; `value` holds its data text.
#pragma once

#include <string>

#include "velm/TARNVelmElement.h"

namespace VELM {

class CTARNVelmRadioButton : public CTARNVelmElement {
public:
  ~CTARNVelmRadioButton() override;

  CTARNVelmRadioButton* AsRadioButton() override;
  void Load(const PropertyNode& node, CTARNVelmElement* parent) override;
  const std::string& GetName() const override;

  std::string name = "Radio1";
  bool enable = true;
  std::string text;
  bool checked = false;
};

}  // namespace VELM
