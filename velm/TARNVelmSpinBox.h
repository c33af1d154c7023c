// The limits and initial state of a numeric edit box and its up-down control.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "velm/TARNVelmElement.h"
#include "windows.h"
#include "commctrl.h"

class CEdit;
class CSpinButtonCtrl;

namespace VELM {

class CTARNVelmSpinBox : public CTARNVelmElement {
public:
  ~CTARNVelmSpinBox() override;

  CTARNVelmSpinBox* AsSpinBox() override;
  void Load(const PropertyNode& node, CTARNVelmElement* parent) override;
  const std::string& GetName() const override;
  // Programs the up-down control and its buddy edit box from the limits.
  void ApplyToControls(CSpinButtonCtrl& upDown, CEdit& edit) const;
  // Rewrites the number typed into the edit box so that it fits the limits.
  void NormalizeEditText(CEdit* edit) const;

  std::string name = "SpinBox1";
  bool enable = true;
  int32_t lower = 0;
  int32_t upper = 100;
  int32_t pos = 0;
  int32_t base = 10;
  std::vector<UDACCEL> accels;  // never empty once loaded
};

}  // namespace VELM
