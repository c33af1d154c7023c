// The basic options page: loading, saving and fitting the four numbers.
#include "gui/PageOptionBasic.h"

#include <cstdio>
#include <string>

#include "document/MWispDocument.h"
#include "resources/resource.h"
#include "support/LeadingNumber.h"
#include "velm/TARNVelmCategory.h"
#include "velm/TARNVelmSpinBox.h"

namespace {

struct BasicValue {
  int editId;
  int upDownId;
  const char* parameter;
  const char* control;
  int32_t CMWispConfigs::*field;
};

const BasicValue kValues[CPageOptionBasic::kValueCount] = {
    {IDC_ED_MAX_CON_DEV_NUM, IDC_SPIN_MAX_CON_DEV_NUM, "CFG_WISP_MAX_CON_DEV_NUM", "IDC_ED_MAX_CON_DEV_NUM",
     &CMWispConfigs::maxConnectedDevices},
    {IDC_ED_MAX_GATT_ATTR_NUM, IDC_SPIN_MAX_GATT_ATTR_NUM, "CFG_WISP_MAX_GATT_ATTR_NUM", "IDC_ED_MAX_GATT_ATTR_NUM",
     &CMWispConfigs::maxGattAttributes},
    {IDC_ED_MTU, IDC_SPIN_MTU, "CFG_WISP_MTU", "IDC_ED_MTU", &CMWispConfigs::mtu},
    {IDC_ED_RPA_INTERVAL, IDC_SPIN_RPA_INTERVAL, "CFG_WISP_RPA_INTERVAL", "IDC_ED_RPA_INTERVAL",
     &CMWispConfigs::rpaInterval},
};

VELM::CTARNVelmCategory* FindBasicCategory(CMWispDocument* document) {
  CMWispSettings* settings = document != nullptr ? document->GetSettings() : nullptr;
  VELM::CTARNVelmElement* element = settings != nullptr ? settings->FindChildOfChild("General", "Basic") : nullptr;
  return element != nullptr ? element->AsCategory() : nullptr;
}

CMWispConfigs* ConfigsOf(CMWispDocument* document) { return document != nullptr ? &document->configs : nullptr; }

// The box's text read as a decimal number from its front (white space
// before it skipped); 0 when it has no leading digits or does not fit in
// 32 bits.
int32_t ReadNumber(const CEdit& edit) {
  std::string text;
  edit.GetWindowText(text);
  return LeadingNumber(text);
}

}  // namespace

CPageOptionBasic::CPageOptionBasic(CMWispDocument* document)
    : GUI::CTARNpPropertyPage(IDD_OPTION_BASIC),
      category(FindBasicCategory(document)),
      ready(0),
      configs(ConfigsOf(document)) {}

void CPageOptionBasic::DoDataExchange(CDataExchange* dx) {
  GUI::CTARNpPropertyPage::DoDataExchange(dx);
  for (size_t value = 0; value < kValueCount; ++value) {
    DDX_Control(dx, kValues[value].editId, controls[value].edit);
    DDX_Control(dx, kValues[value].upDownId, controls[value].upDown);
  }
}

BOOL CPageOptionBasic::OnInitDialog() {
  GUI::CTARNpPropertyPage::OnInitDialog();
  InitControls();
  LoadData();
  ready = 1;
  return TRUE;
}

VELM::CTARNVelmSpinBox* CPageOptionBasic::FindSpinBox(size_t value) const {
  VELM::CTARNVelmElement* element =
      category != nullptr ? category->FindChildOfChild(kValues[value].parameter, kValues[value].control) : nullptr;
  return element != nullptr ? element->AsSpinBox() : nullptr;
}

void CPageOptionBasic::InitControls() {
  for (size_t value = 0; value < kValueCount; ++value) {
    VELM::CTARNVelmSpinBox* spinBox = FindSpinBox(value);
    if (spinBox != nullptr) spinBox->ApplyToControls(controls[value].upDown, controls[value].edit);
  }
}

void CPageOptionBasic::LoadData() {
  if (!initialised) return;
  if (configs != nullptr) {
    for (size_t value = 0; value < kValueCount; ++value) {
      char text[16];
      std::snprintf(text, sizeof text, "%d", configs->*kValues[value].field);
      controls[value].edit.SetWindowText(text);
    }
  }
  UpdateControls();
}

// Each box is fitted first, as leaving it would: a commit need not take the
// focus, and a project may hold values outside the ranges.
void CPageOptionBasic::SaveData() {
  if (!initialised || configs == nullptr) return;
  for (size_t value = 0; value < kValueCount; ++value) {
    FitEditText(value);
    configs->*kValues[value].field = ReadNumber(controls[value].edit);
  }
}

// Enabling the page enables every control; the definition's disabled ones
// are disabled again.
void CPageOptionBasic::UpdateControls() {
  for (size_t value = 0; value < kValueCount; ++value) {
    VELM::CTARNVelmSpinBox* spinBox = FindSpinBox(value);
    if (spinBox == nullptr || spinBox->enable) continue;
    controls[value].upDown.EnableWindow(FALSE);
    controls[value].edit.EnableWindow(FALSE);
  }
}

BOOL CPageOptionBasic::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == EN_KILLFOCUS) {
    for (size_t value = 0; value < kValueCount; ++value) {
      if (LOWORD(wParam) == kValues[value].editId) {
        FitEditText(value);
        return TRUE;
      }
    }
  }
  return GUI::CTARNpPropertyPage::OnCommand(wParam, lParam);
}

// Only the text is fitted; the configuration changes at SaveData.
void CPageOptionBasic::FitEditText(size_t value) {
  if (!initialised || !ready) return;
  VELM::CTARNVelmSpinBox* spinBox = FindSpinBox(value);
  if (spinBox != nullptr) spinBox->NormalizeEditText(&controls[value].edit);
}
