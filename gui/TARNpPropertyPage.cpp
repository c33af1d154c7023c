// The property page base: initialisation flag and enabling of the controls.
#include "gui/TARNpPropertyPage.h"

namespace GUI {

// Remembers whether a page is enabled and applies that to its child windows, both on request and
// at each activation.
IMPLEMENT_DYNAMIC(CTARNpPropertyPage, CMFCPropertyPage)

CTARNpPropertyPage::CTARNpPropertyPage(UINT templateId)
    : CMFCPropertyPage(templateId), initialised(0), enableState(0) {}

BOOL CTARNpPropertyPage::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  initialised = 1;
  return TRUE;
}

BOOL CTARNpPropertyPage::OnSetActive() {
  EnableChildren(enableState);
  // Enabling reaches every child, so UpdateControls must follow to disable single controls again.
  if (enableState) UpdateControls();
  return CMFCPropertyPage::OnSetActive();
}

void CTARNpPropertyPage::SaveData() {}

void CTARNpPropertyPage::LoadData() {}

void CTARNpPropertyPage::InitControls() {}

void CTARNpPropertyPage::UpdateControls() {}

void CTARNpPropertyPage::EnablePage(BOOL enable) {
  enableState = enable;
  EnableChildren(enable);
  if (enable) UpdateControls();
}

void CTARNpPropertyPage::EnableChildren(BOOL enable) {
  // Before the window exists only enableState is kept, and OnSetActive applies it later.
  if (m_hWnd == nullptr) return;
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    if (IsWindow(child)) ::EnableWindow(child, enable);
}

}  // namespace GUI
