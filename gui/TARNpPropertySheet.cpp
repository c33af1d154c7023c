// The embedded property sheet: its pages' data and enable states.
#include "gui/TARNpPropertySheet.h"

#include "gui/TARNpPropertyPage.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CTARNpPropertySheet, CMFCPropertySheet)

template <typename Visit>
void CTARNpPropertySheet::ForEachPage(Visit visit) const {
  for (int index = 0; index < GetPageCount(); ++index) {
    auto* page = DYNAMIC_DOWNCAST(CTARNpPropertyPage, GetPage(index));
    if (page != nullptr) visit(*page);
  }
}

void CTARNpPropertySheet::SaveData() {
  ForEachPage([](CTARNpPropertyPage& page) { page.SaveData(); });
}

void CTARNpPropertySheet::LoadData() {
  ForEachPage([](CTARNpPropertyPage& page) { page.LoadData(); });
}

void CTARNpPropertySheet::EnablePages(BOOL enable) {
  ForEachPage([enable](CTARNpPropertyPage& page) { page.EnablePage(enable); });
}

void CTARNpPropertySheet::PreSubclassWindow() {
  ModifyStyle(0, WS_TABSTOP);
  CMFCPropertySheet::PreSubclassWindow();
}

// The extended style set while the window is hooked does not last.
int CTARNpPropertySheet::OnCreate(LPCREATESTRUCT create) {
  ModifyStyleEx(0, WS_EX_CONTROLPARENT);
  return CMFCPropertySheet::OnCreate(create);
}

}  // namespace GUI
