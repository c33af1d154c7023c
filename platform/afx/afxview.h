// CView and CFormView: child windows of a frame that show a document.
#pragma once
#include "exportsbegin.h"

#include "afxframewnd.h"

// A view deletes itself when its window is destroyed, once its Create has
// succeeded; after a failed Create the caller still owns the object.
class CView : public CWnd {
  DECLARE_DYNAMIC(CView)

public:
  BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
              CCreateContext* context = nullptr) override;
  CDocument* GetDocument() const { return m_pDocument; }

  // Runs once the view is in its frame, and again whenever it is to reread
  // its document.
  virtual void OnInitialUpdate();
  virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactivateView);

  BOOL PreCreateWindow(CREATESTRUCT& create) override;
  int OnCreate(LPCREATESTRUCT create) override;
  void OnDestroy() override;
  void PostNcDestroy() override;

protected:
  CView();

  CDocument* m_pDocument;
  CCreateContext* m_pCreateContext;  // during Create only
  bool m_bAutoDelete;
};

// The default style of a view: a visible bordered child.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

// A view whose window is a dialog created from a template of the resources.
class CFormView : public CView {
  DECLARE_DYNAMIC(CFormView)

public:
  BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
              CCreateContext* context = nullptr) override;
  // Sets the controls from the data (UpdateData(FALSE)).
  void OnInitialUpdate() override;
  // Tab and the other dialog keys move between the form's controls.
  BOOL PreTranslateMessage(MSG* message) override;

protected:
  explicit CFormView(UINT templateId);
  explicit CFormView(LPCTSTR templateName);

  LPCTSTR m_lpszTemplateName;
};
#include "exportsend.h"
