// Dialog data exchange: binding controls to member objects.
#include "afxdialog.h"

// Finds dialog controls and binds them to objects; a failure leaves by exception, so callers need
// no result checks.
CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = m_pDlgWnd != nullptr ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
  if (control == nullptr) Fail();
  return control;
}

void CDataExchange::Fail() { AfxThrowUserException(); }

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // Exchanges run repeatedly and in both directions; an object that already has a window is left
  // alone.
  if (control.m_hWnd != nullptr) return;
  if (!control.SubclassWindow(dx->PrepareCtrl(id))) dx->Fail();
}
