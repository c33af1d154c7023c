// The General view: the use switch, the kernel objects it registers, and
// the embedded options sheet.
#include "gui/GeneralView.h"

#include <string>

#include "document/MWispDocument.h"
#include "resources/resource.h"
#include "support/ResourceString.h"
#include "support/TARNpModuleResource.h"
#include "velm/TARNVelmCategory.h"
#include "velm/TARNVelmCheckBox.h"

using GUI::CTARNpFormView;
// Ties one use switch and an embedded options sheet to the document's configuration. SetContext
// must come first, since it stores the document and makes the page that EmbedSheet adds during the
// first OnInitialUpdate. Each initial update then takes control states from the definition and
// values from the configuration. A click on the switch changes the document at once, whereas
// SaveData copies the switch again and passes the save on to the sheet.
IMPLEMENT_DYNCREATE(CGeneralView, CTARNpFormView)

namespace {

const DWORD kSheetStyle = WS_CHILD | WS_VISIBLE;

// Asked before the switch is turned off; false when the user answers No.
bool ConfirmClearSettings() {
  CTARNpStaticModuleResource resources;
  std::string question = LoadResourceString(IDS_CLEAR_SETTINGS_QUESTION);
  // Any answer but No counts as consent, including the 0 that AfxMessageBox returns when it cannot
  // show the box.
  return AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONQUESTION) != IDNO;
}

}  // namespace

CGeneralView::CGeneralView() : GUI::CTARNpFormView(IDD_GENERAL_VIEW), embedded(false), category(nullptr) {}

CMWispDocument* CGeneralView::WispDocument() const { return static_cast<CMWispDocument*>(context); }

void CGeneralView::SetContext(const GUI::TARNpFormContext& record) {
  GUI::CTARNpFormView::SetContext(record);
  CMWispDocument* document = WispDocument();
  CMWispSettings* settings = document != nullptr ? document->GetSettings() : nullptr;
  VELM::CTARNVelmElement* general = settings != nullptr ? settings->FindChild("General") : nullptr;
  category = general != nullptr ? general->AsCategory() : nullptr;
  // The sheet is later handed this page's address, so the page is made once; a later context
  // leaves it on its first document.
  if (!optionsPage) optionsPage.emplace(document);
}

void CGeneralView::DoDataExchange(CDataExchange* dx) {
  GUI::CTARNpFormView::DoDataExchange(dx);
  DDX_Control(dx, IDC_CHK_USE, useSwitch);
}

void CGeneralView::OnInitialUpdate() {
  GUI::CTARNpFormView::OnInitialUpdate();
  // ShowForm calls this again at each showing, so the flag keeps the page and sheet from being
  // added twice.
  if (!embedded) EmbedSheet();
  InitControls();
  LoadData();
}

// The sheet takes the rectangle of the hidden placeholder.
void CGeneralView::EmbedSheet() {
  if (optionsPage) sheet.AddPage(&*optionsPage);
  sheet.Create(this, kSheetStyle, 0);
  CWnd* placeholder = GetDlgItem(IDC_SHEET_PLACEHOLDER);
  if (placeholder != nullptr && sheet.GetSafeHwnd() != nullptr) {
    RECT place;
    placeholder->GetWindowRect(&place);
    // SetWindowPos places a child in its parent's client coordinates. With the client origin at
    // screen (100, 200), a placeholder from (110, 220) to (410, 420) gives position (10, 20) and
    // size 300 by 200.
    ScreenToClient(&place);
    sheet.SetWindowPos(nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
  }
  embedded = true;
}

void CGeneralView::InitControls() {
  VELM::CTARNVelmElement* element =
      category != nullptr ? category->FindChildOfChild("CFG_WISP_USE", "IDC_CHK_USE") : nullptr;
  VELM::CTARNVelmCheckBox* checkBox = element != nullptr ? element->AsCheckBox() : nullptr;
  if (checkBox != nullptr) {
    useSwitch.EnableWindow(checkBox->enable);
    useSwitch.SetCheck(checkBox->checked ? BST_CHECKED : BST_UNCHECKED);
  } else {
    useSwitch.SetCheck(BST_UNCHECKED);
  }
}

void CGeneralView::LoadData() {
  CMWispDocument* document = WispDocument();
  // Overrides the check state that InitControls took from the definition; without a document that
  // state stands.
  if (document != nullptr) useSwitch.SetCheck(document->configs.use ? BST_CHECKED : BST_UNCHECKED);
  sheet.LoadData();
  UpdateControls();
}

void CGeneralView::SaveData() {
  CMWispDocument* document = WispDocument();
  if (document != nullptr) document->configs.use = useSwitch.GetCheck() == BST_CHECKED;
  sheet.SaveData();
}

void CGeneralView::UpdateControls() {
  BOOL on = useSwitch.GetCheck() == BST_CHECKED;
  if (sheet.GetSafeHwnd() != nullptr) sheet.EnableWindow(on);
  sheet.EnablePages(on);
}

BOOL CGeneralView::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_CHK_USE && HIWORD(wParam) == BN_CLICKED) {
    OnClickedUse();
    return TRUE;
  }
  return GUI::CTARNpFormView::OnCommand(wParam, lParam);
}

// The switch has already toggled itself.
void CGeneralView::OnClickedUse() {
  bool on = useSwitch.GetCheck() == BST_CHECKED;
  if (!on && !ConfirmClearSettings()) {
    // On No only the check mark needs restoring, as document and sheet have not been touched yet.
    useSwitch.SetCheck(BST_CHECKED);
    return;
  }
  CMWispDocument* document = WispDocument();
  if (document != nullptr) {
    document->configs.use = on;
    document->RegisterKernelObjects(on, 0);
  }
  UpdateControls();
}
