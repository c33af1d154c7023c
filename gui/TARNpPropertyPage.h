// The base of the pages of the forms' property sheets.
#pragma once

#include <cstdint>

#include "afxwin.h"

namespace GUI {

class CTARNpPropertyPage : public CMFCPropertyPage {
  DECLARE_DYNAMIC(CTARNpPropertyPage)

public:
  explicit CTARNpPropertyPage(UINT templateId);

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;

  virtual void SaveData();
  virtual void LoadData();
  virtual void InitControls();
  virtual void UpdateControls();
  // Enables or disables every control of the page, and remembers it for
  // the next activation.
  virtual void EnablePage(BOOL enable);

  void EnableChildren(BOOL enable);

  int32_t initialised;  // 1 once the page's dialog is initialised
  int32_t enableState;  // as EnablePage last set it; disabled until then
};

}  // namespace GUI
