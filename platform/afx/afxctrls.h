// The control classes: thin CWnd wrappers over the control messages.
#pragma once
#include "exportsbegin.h"

#include "afxwnd.h"
#include "commctrl.h"

// Typed wrappers for the button, edit, static, spin and tab controls. The classes add calls but no
// data to CWnd, so an object can either make its own control with Create, given a parent and a
// child id, or be bound to a control that a dialog template already made, as DDX_Control does by
// subclassing.
class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)

public:
  using CWnd::Create;
  CButton() = default;
  // A Create declared here hides the inherited overloads of that name; the using-declaration above
  // keeps them callable. The other controls do the same.
  BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCheck() const;
  void SetCheck(int check);
};

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)

public:
  using CWnd::Create;
  CEdit() = default;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetLimitText(UINT maxCharacters);
  void LimitText(int maxCharacters = 0);
  UINT GetLimitText() const;
  void SetSel(int start, int end);
  void ReplaceSel(LPCTSTR text);
};

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)

public:
  using CWnd::Create;
  CStatic() = default;
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
};

class CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)

public:
  using CWnd::Create;
  CSpinButtonCtrl() = default;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange32(int lower, int upper);
  void GetRange32(int& lower, int& upper) const;
  BOOL SetAccel(int count, UDACCEL* accels);
  UINT GetAccel(int count, UDACCEL* accels) const;
  int SetBase(int base);
  UINT GetBase() const;
  int SetPos32(int pos);
  int GetPos32(BOOL* error = nullptr) const;
  CWnd* SetBuddy(CWnd* buddy);
  CWnd* GetBuddy() const;
};

class CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)

public:
  using CWnd::Create;
  CTabCtrl() = default;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetItemCount() const;
  BOOL GetItem(int item, TCITEM* tabItem) const;
  LONG InsertItem(int item, LPCTSTR text);
  int GetCurSel() const;
  int SetCurSel(int item);
  // Converts rect in place: TRUE turns a page area into the tab window rectangle around it, FALSE
  // turns a window rectangle into the area left for the page.
  void AdjustRect(BOOL larger, LPRECT rect);
};
#include "exportsend.h"
