// CFrameWnd: a frame with an active view laid out over its client area.
#include "afxview.h"

// Keeps one active view and stretches the first pane over the frame's client area. A WM_SIZE
// reaches OnSize, which calls RecalcLayout, so the pane follows the frame. The view pointer is
// borrowed, and a view being destroyed clears it through SetActiveView.
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const RECT CFrameWnd::rectDefault = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

CFrameWnd::CFrameWnd() : m_pViewActive(nullptr), m_bInRecalcLayout(false) {}

// Menus are not part of this layer; menuName is accepted and ignored.
BOOL CFrameWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, LPCTSTR,
                       DWORD exStyle, CCreateContext* context) {
  bool defaultPlace = rect.left == CW_USEDEFAULT;
  int width = defaultPlace ? CW_USEDEFAULT : rect.right - rect.left;
  int height = defaultPlace ? CW_USEDEFAULT : rect.bottom - rect.top;
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, width, height,
                  parent != nullptr ? parent->m_hWnd : nullptr, nullptr, context);
}

CView* CFrameWnd::GetActiveView() const { return m_pViewActive; }

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
  CView* previous = m_pViewActive;
  if (view == previous) return;
  // Empty while the old view is told, so GetActiveView returns null during that call.
  m_pViewActive = nullptr;
  if (notify && previous != nullptr) previous->OnActivateView(FALSE, view, previous);
  m_pViewActive = view;
  if (notify && view != nullptr) view->OnActivateView(TRUE, view, previous);
}

void CFrameWnd::RecalcLayout(BOOL) {
  // Moving the pane can send messages that lead back here; the flag ends that recursion.
  if (m_bInRecalcLayout || m_hWnd == nullptr) return;
  m_bInRecalcLayout = true;
  HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
  RECT client;
  if (pane != nullptr && ::GetClientRect(m_hWnd, &client))
    ::SetWindowPos(pane, nullptr, 0, 0, client.right, client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
  m_bInRecalcLayout = false;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& create) {
  if (create.lpszClass == nullptr) {
    AfxRegisterFrameworkClass(AFX_WNDFRAMEORVIEW_CLASS);
    create.lpszClass = AFX_WNDFRAMEORVIEW_CLASS;
  }
  create.dwExStyle |= WS_EX_CLIENTEDGE;
  return TRUE;
}

void CFrameWnd::OnSize(UINT, int, int) {
  Default();
  RecalcLayout();
}

// The frame must come from new, and no pointer to it holds once its window is gone.
void CFrameWnd::PostNcDestroy() { delete this; }
