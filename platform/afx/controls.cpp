// CButton, CEdit, CStatic, CSpinButtonCtrl and CTabCtrl.
#include "afxctrls.h"

// Wraps standard Windows controls: each Create hands the control's window class to CWnd::Create,
// and the other methods each send one message and cast the answer. The methods store nothing in
// the object, so the control itself holds the values. The window must exist before a message is
// sent. Methods that return a CWnd go through FromHandle and may give a temporary object.
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_BUTTONA, caption, style, rect, parent, id);
}

int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }

void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_EDITA, nullptr, style, rect, parent, id);
}

void CEdit::SetLimitText(UINT maxCharacters) { SendMessage(EM_LIMITTEXT, maxCharacters); }

// Limits what the user can type, not text set by the program; 0 means the control's own maximum.
void CEdit::LimitText(int maxCharacters) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(maxCharacters)); }

UINT CEdit::GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }

// 0 and -1 select the whole text; a start of -1 removes the selection.
void CEdit::SetSel(int start, int end) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }

// The 0 in wParam means the replacement cannot be undone.
void CEdit::ReplaceSel(LPCTSTR text) { SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text)); }

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_STATICA, text, style, rect, parent, id);
}

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(UPDOWN_CLASSA, nullptr, style, rect, parent, id);
}

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
  SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper);
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

BOOL CSpinButtonCtrl::SetAccel(int count, UDACCEL* accels) {
  return static_cast<BOOL>(SendMessage(UDM_SETACCEL, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(accels)));
}

// count is the room in accels, so the control writes no more entries than that.
UINT CSpinButtonCtrl::GetAccel(int count, UDACCEL* accels) const {
  return static_cast<UINT>(SendMessage(UDM_GETACCEL, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(accels)));
}

int CSpinButtonCtrl::SetBase(int base) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(base))); }

UINT CSpinButtonCtrl::GetBase() const { return static_cast<UINT>(SendMessage(UDM_GETBASE)); }

// Returns the position held before the change.
int CSpinButtonCtrl::SetPos32(int pos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, pos)); }

int CSpinButtonCtrl::GetPos32(BOOL* error) const {
  return static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  return FromHandle(reinterpret_cast<HWND>(
      SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy != nullptr ? buddy->m_hWnd : nullptr))));
}

CWnd* CSpinButtonCtrl::GetBuddy() const { return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_TABCONTROLA, nullptr, style, rect, parent, id);
}

int CTabCtrl::GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }

// The caller sets mask first, and for text also pszText and cchTextMax, because the control reads
// them to know what to fill in.
BOOL CTabCtrl::GetItem(int item, TCITEM* tabItem) const {
  return static_cast<BOOL>(SendMessage(TCM_GETITEMA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(tabItem)));
}

LONG CTabCtrl::InsertItem(int item, LPCTSTR text) {
  TCITEM tabItem{};
  tabItem.mask = TCIF_TEXT;
  // TCITEM also serves for reading text back, so its pointer is not const; an insert only reads
  // the string.
  tabItem.pszText = const_cast<char*>(text);
  return static_cast<LONG>(SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&tabItem)));
}

int CTabCtrl::GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }

// The control sends no TCN_SELCHANGE for this message, so the caller must switch the page itself.
// Returns the former index, or -1 if no tab was selected.
int CTabCtrl::SetCurSel(int item) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(item))); }

void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) {
  SendMessage(TCM_ADJUSTRECT, larger, reinterpret_cast<LPARAM>(rect));
}
