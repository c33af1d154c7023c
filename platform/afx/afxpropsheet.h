// Property sheets: a child window with a tab per page, each page a dialog
// created from its template when it is first shown.
#pragma once
#include "exportsbegin.h"

#include <string>
#include <vector>

#include "afxctrls.h"
#include "afxdialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)

public:
  // The tab text is string captionId, or else the template's caption.
  explicit CPropertyPage(UINT templateId, UINT captionId = 0);

  // The page becomes the sheet's shown one; from the second time on the
  // controls are set from the members again. TRUE.
  virtual BOOL OnSetActive();
  // The page stops being shown: the controls are saved into the members.
  virtual BOOL OnKillActive();

protected:
  friend class CPropertySheet;

  std::string m_strCaption;
  UINT m_nIDCaption;
  bool m_bFirstSetActive;
};

class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)

public:
  using CWnd::Create;
  CPropertySheet();
  explicit CPropertySheet(LPCTSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);

  // Pages are not owned; they must outlive the sheet's window.
  void AddPage(CPropertyPage* page);
  int GetPageCount() const;
  CPropertyPage* GetPage(int index) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  BOOL SetActivePage(int index);
  CTabCtrl* GetTabControl() const;

  // Creates the sheet window (a child with style WS_CHILD), its tab control
  // and the start page, sized to hold the largest page.
  virtual BOOL Create(CWnd* parent = nullptr, DWORD style = static_cast<DWORD>(-1), DWORD exStyle = 0);

protected:
  bool LoadPage(CPropertyPage* page, SIZE* units);
  bool LoadPages(SIZE* largest);
  bool CreatePageWindow(CPropertyPage* page);
  RECT PageArea() const;

  std::vector<CPropertyPage*> m_pages;
  std::string m_strCaption;
  CWnd* m_pParentWnd;
  UINT m_nStartPage;
  int m_nActivePage;  // -1 before the first page is shown
  mutable CTabCtrl m_tabControl;
};

// The MFC feature-pack sheet and page, as far as this layer has them.
class CMFCPropertyPage : public CPropertyPage {
  DECLARE_DYNAMIC(CMFCPropertyPage)

public:
  explicit CMFCPropertyPage(UINT templateId, UINT captionId = 0) : CPropertyPage(templateId, captionId) {}
};

class CMFCPropertySheet : public CPropertySheet {
  DECLARE_DYNAMIC(CMFCPropertySheet)

public:
  CMFCPropertySheet() = default;
};

// The id of a sheet's tab control.
#define AFX_IDC_TAB_CONTROL 0x3020
#include "exportsend.h"
