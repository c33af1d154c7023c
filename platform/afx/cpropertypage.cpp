// CPropertyPage and CMFCPropertyPage.
#include "afxpropsheet.h"

// Moves a page's data between its controls and its members as the page is activated or left.
IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CMFCPropertyPage, CPropertyPage)

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId)
    : CDialog(templateId), m_nIDCaption(captionId), m_bFirstSetActive(true) {}

BOOL CPropertyPage::OnSetActive() {
  if (m_bFirstSetActive)
    m_bFirstSetActive = false;
  else
    UpdateData(FALSE);
  return TRUE;
}

// A failed exchange gives FALSE, and the sheet then stays on this page.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }
