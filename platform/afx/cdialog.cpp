// CDialog: a modeless dialog created from a template of the resources.
#include "afxdialog.h"

// Creates a dialog from a template name or id, both through CreateDlg, and fills its controls on
// initialisation.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog() : m_lpszTemplateName(nullptr), m_pParentWnd(nullptr) {}

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCEA(templateId)), m_pParentWnd(parent) {}

BOOL CDialog::Create(LPCTSTR templateName, CWnd* parent) {
  // Template id 0 becomes a null name through MAKEINTRESOURCEA and is refused here too.
  if (templateName == nullptr) return FALSE;
  m_lpszTemplateName = templateName;
  // Without a parent here, the constructor's one stays in use.
  if (parent != nullptr) m_pParentWnd = parent;
  return CreateDlg(m_lpszTemplateName, m_pParentWnd);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) { return Create(MAKEINTRESOURCEA(templateId), parent); }

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}
