// The plug-in's settings form: the use switch and, below it, a property
// sheet with the basic options page.
#pragma once

#include <optional>

#include "gui/PageOptionBasic.h"
#include "gui/TARNpFormView.h"
#include "gui/TARNpPropertySheet.h"

class CMWispDocument;

namespace VELM {
class CTARNVelmCategory;
}  // namespace VELM

class CGeneralView : public GUI::CTARNpFormView {
  DECLARE_DYNCREATE(CGeneralView)

public:
  CGeneralView();

  // The context is the document; finds the General category and makes the
  // options page for it.
  void SetContext(const GUI::TARNpFormContext& record) override;
  void SaveData() override;
  void LoadData() override;
  void InitControls() override;
  void UpdateControls() override;

  // Embeds the sheet once, then rereads the switch and the page.
  void OnInitialUpdate() override;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
  CMWispDocument* WispDocument() const;
  void EmbedSheet();
  void OnClickedUse();

  bool embedded;                      // the sheet is created inside the form
  VELM::CTARNVelmCategory* category;  // the definition's General category, or null
  CButton useSwitch;                  // control 1004
  GUI::CTARNpPropertySheet sheet;
  std::optional<CPageOptionBasic> optionsPage;  // made with the first context
};
