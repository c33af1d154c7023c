// The basic options page: the four numbers of the middleware, each an edit
// box with an up-down control.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/TARNpPropertyPage.h"

class CMWispConfigs;
class CMWispDocument;

namespace VELM {
class CTARNVelmCategory;
class CTARNVelmSpinBox;
}  // namespace VELM

class CPageOptionBasic : public GUI::CTARNpPropertyPage {
public:
  // Finds the definition's General / Basic category through the document.
  explicit CPageOptionBasic(CMWispDocument* document);

  BOOL OnInitDialog() override;
  // The boxes into the configuration values.
  void SaveData() override;
  // The boxes from the configuration values.
  void LoadData() override;
  // Limits, steps, positions and enable states from the spin boxes.
  void InitControls() override;
  // Keeps the controls the definition disables disabled.
  void UpdateControls() override;

  static const size_t kValueCount = 4;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
  struct ValueControls {
    CEdit edit;
    CSpinButtonCtrl upDown;
  };

  VELM::CTARNVelmSpinBox* FindSpinBox(size_t value) const;
  void FitEditText(size_t value);

  VELM::CTARNVelmCategory* category;    // null when the definition has none
  ValueControls controls[kValueCount];  // in page order
  int32_t ready;                        // 1 once the dialog initialisation is done
  CMWispConfigs* configs;               // the document's values; null without a document
};
