// CFormView: a view whose window is a dialog from the resources.
#include "afxview.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

CFormView::CFormView(UINT templateId) : m_lpszTemplateName(MAKEINTRESOURCEA(templateId)) {}

CFormView::CFormView(LPCTSTR templateName) : m_lpszTemplateName(templateName) {}

// The dialog takes its style from the template, except that the border and
// client edge follow the requested style as PreCreateWindow turned it.
BOOL CFormView::Create(LPCTSTR, LPCTSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                       CCreateContext* context) {
  if (parent == nullptr || m_lpszTemplateName == nullptr) return FALSE;
  CREATESTRUCT create{};
  create.style = static_cast<LONG>(style != 0 ? style : AFX_WS_DEFAULT_VIEW);
  if (!PreCreateWindow(create)) return FALSE;
  m_pCreateContext = context;
  BOOL created = CreateDlg(m_lpszTemplateName, parent);
  if (created) {
    m_pDocument = context != nullptr ? context->m_pCurrentDoc : nullptr;
    DWORD requested = static_cast<DWORD>(create.style);
    ModifyStyle(WS_BORDER | WS_CAPTION, requested & (WS_BORDER | WS_CAPTION));
    ModifyStyleEx(WS_EX_CLIENTEDGE, create.dwExStyle & WS_EX_CLIENTEDGE);
    SetDlgCtrlID(static_cast<int>(id));
    SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (requested & WS_VISIBLE) ShowWindow(SW_SHOWNORMAL);
  }
  m_pCreateContext = nullptr;
  m_bAutoDelete = created != FALSE;
  return created;
}

void CFormView::OnInitialUpdate() {
  UpdateData(FALSE);
  CView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* message) {
  if (CView::PreTranslateMessage(message)) return TRUE;
  return PreTranslateInput(message);
}
