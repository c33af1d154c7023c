// CView: a child window of a frame that owns itself once created.
#include "afxview.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

namespace {

bool IsTopParentActive(HWND window) {
  HWND top = window;
  while (GetWindowLongPtrA(top, GWL_STYLE) & WS_CHILD) top = ::GetParent(top);
  return top != nullptr && top == GetActiveWindow();
}

}  // namespace

CView::CView() : m_pDocument(nullptr), m_pCreateContext(nullptr), m_bAutoDelete(false) {}

BOOL CView::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                   CCreateContext* context) {
  m_pCreateContext = context;
  BOOL created = CWnd::Create(className, windowName, style, rect, parent, id, context);
  m_pCreateContext = nullptr;
  m_bAutoDelete = created != FALSE;
  return created;
}

void CView::OnInitialUpdate() {}

void CView::OnActivateView(BOOL activate, CView* activateView, CView*) {
  if (activate && activateView == this && IsTopParentActive(m_hWnd)) SetFocus();
}

// A bordered view draws its border as a client edge.
BOOL CView::PreCreateWindow(CREATESTRUCT& create) {
  if (create.lpszClass == nullptr) {
    AfxRegisterFrameworkClass(AFX_WNDFRAMEORVIEW_CLASS);
    create.lpszClass = AFX_WNDFRAMEORVIEW_CLASS;
  }
  if (create.style & static_cast<LONG>(WS_BORDER)) {
    create.dwExStyle |= WS_EX_CLIENTEDGE;
    create.style &= ~static_cast<LONG>(WS_BORDER);
  }
  return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT create) {
  int result = CWnd::OnCreate(create);
  if (m_pCreateContext != nullptr) m_pDocument = m_pCreateContext->m_pCurrentDoc;
  return result;
}

// A frame never keeps a destroyed view as its active one.
void CView::OnDestroy() {
  CFrameWnd* frame = GetParentFrame();
  if (frame != nullptr && frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
  CWnd::OnDestroy();
}

void CView::PostNcDestroy() {
  if (m_bAutoDelete) delete this;
}
