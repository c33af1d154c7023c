// CFrameWnd, the frame window that lays out its active view, and the
// creation context of views.
#pragma once
#include "exportsbegin.h"

#include "afxwnd.h"

class CDocument;
class CDocTemplate;
class CView;

// The pane a frame lays out over its whole client area.
#define AFX_IDW_PANE_FIRST 0xE900

struct CCreateContext {
  CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

// A frame is a heap object that deletes itself when its window is destroyed
// (PostNcDestroy); a frame owned otherwise overrides PostNcDestroy.
class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)

public:
  using CWnd::Create;
  CFrameWnd();

  static const RECT rectDefault;

  // A top-level window unless parent is given.
  virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style = WS_OVERLAPPEDWINDOW,
                      const RECT& rect = rectDefault, CWnd* parent = nullptr, LPCTSTR menuName = nullptr,
                      DWORD exStyle = 0, CCreateContext* context = nullptr);

  CView* GetActiveView() const;
  // With notify, the old view hears OnActivateView(FALSE, ...) and the new
  // one OnActivateView(TRUE, ...).
  void SetActiveView(CView* view, BOOL notify = TRUE);
  // Sizes the child with id AFX_IDW_PANE_FIRST to the client area.
  virtual void RecalcLayout(BOOL notify = TRUE);

  BOOL PreCreateWindow(CREATESTRUCT& create) override;
  void OnSize(UINT type, int cx, int cy) override;
  void PostNcDestroy() override;

protected:
  CView* m_pViewActive;
  bool m_bInRecalcLayout;
};
#include "exportsend.h"
