// The property sheet a form embeds; every page is a CTARNpPropertyPage.
#pragma once

#include "afxwin.h"

namespace GUI {

class CTARNpPropertyPage;

class CTARNpPropertySheet : public CMFCPropertySheet {
  DECLARE_DYNAMIC(CTARNpPropertySheet)

public:
  CTARNpPropertySheet() = default;

  // Each page's operation, in page order.
  virtual void SaveData();
  virtual void LoadData();

  void EnablePages(BOOL enable);

protected:
  // Keyboard navigation enters the pages.
  void PreSubclassWindow() override;
  int OnCreate(LPCREATESTRUCT create) override;

private:
  template <typename Visit>
  void ForEachPage(Visit visit) const;
};

}  // namespace GUI
