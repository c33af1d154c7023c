// CDialog, a window created from a dialog template, and dialog data
// exchange between controls and members.
#pragma once
#include "exportsbegin.h"

#include "afxexception.h"
#include "afxwnd.h"

class CDataExchange {
public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate);

  // The control of the dialog with the id; fails the exchange when missing.
  HWND PrepareCtrl(int id);
  // Stops the exchange (throws a CUserException that UpdateData catches).
  [[noreturn]] void Fail();

  BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
  CWnd* m_pDlgWnd;
};

// Binds the dialog's control id to control by subclassing it, once.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

// A modeless dialog of the resources.
class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

public:
  using CWnd::Create;
  CDialog();
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);

  virtual BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr);
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  // Sets the controls from the members (UpdateData(FALSE)); TRUE.
  BOOL OnInitDialog() override;

protected:
  LPCTSTR m_lpszTemplateName;
  CWnd* m_pParentWnd;
};
#include "exportsend.h"
