// CCmdTarget and CWnd: C++ objects attached to windows, with the window's
// messages dispatched to virtual handlers.
#pragma once
#include "exportsbegin.h"

#include <string>

#include "afxobject.h"

struct AFX_CMDHANDLERINFO;
class CDataExchange;
class CFrameWnd;
struct CCreateContext;

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

public:
  CCmdTarget() = default;
  // Routes a command; answers whether a handler took it. Here nothing does.
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);
};

class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)

public:
  CWnd();
  // Destroys a window the object still owns.
  ~CWnd() override;

  HWND m_hWnd;
  operator HWND() const { return m_hWnd; }
  HWND GetSafeHwnd() const { return m_hWnd; }

  // The object attached to a window; FromHandle makes a temporary one for a
  // window that has none (it lives while the window does).
  static CWnd* FromHandle(HWND window);
  static CWnd* FromHandlePermanent(HWND window);
  BOOL Attach(HWND window);
  HWND Detach();
  // Attaches and routes the window's messages through this object.
  BOOL SubclassWindow(HWND window);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  virtual BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                        int height, HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
  BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id, LPVOID param = nullptr);
  // A child window.
  virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                      CCreateContext* context = nullptr);
  virtual BOOL DestroyWindow();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int id);
  CWnd* GetDlgItem(int id) const;
  CWnd* GetWindow(UINT relation) const;
  CWnd* GetParent() const;
  // The nearest ancestor that is a CFrameWnd.
  CFrameWnd* GetParentFrame() const;

  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  // Changes the style bits; with flags, also SetWindowPos(flags) so that the
  // frame is recalculated (SWP_FRAMECHANGED). Answers whether bits changed.
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

  void GetWindowRect(LPRECT rect) const;
  void GetClientRect(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);

  void SetWindowText(LPCTSTR text);
  int GetWindowText(LPTSTR text, int textMax) const;
  void GetWindowText(std::string& text) const;
  int GetWindowTextLength() const;

  CWnd* SetFocus();
  static CWnd* GetFocus();

  // Runs DoDataExchange; false when an exchange failed.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* dx);

  // Message handling: WindowProc hands each message to OnWndMsg, which calls
  // the handler below; a message without one goes to DefWindowProc.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // The window procedure the window had before it was subclassed.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // WM_COMMAND; routes the command through OnCmdMsg.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL PreCreateWindow(CREATESTRUCT& create);
  virtual void PreSubclassWindow();
  // For a host's message loop (see WalkPreTranslateTree); FALSE here.
  virtual BOOL PreTranslateMessage(MSG* message);
  // The message loop's filter: PreTranslateMessage of each window object
  // from the message's window up its parents to stop; TRUE once one took it.
  static BOOL WalkPreTranslateTree(HWND stop, MSG* message);
  // The dialog manager's keyboard handling for keys of this window or its
  // controls (IsDialogMessage).
  BOOL PreTranslateInput(MSG* message);
  // Runs after the window's last message (WM_NCDESTROY); objects that own
  // themselves delete themselves here.
  virtual void PostNcDestroy();

  virtual int OnCreate(LPCREATESTRUCT create);
  virtual void OnDestroy();
  virtual void OnNcDestroy();
  virtual void OnSize(UINT type, int cx, int cy);
  virtual void OnWindowPosChanging(WINDOWPOS* position);
  virtual BOOL OnInitDialog();

protected:
  // The message being handled, to the default handling.
  LRESULT Default();
  // Creates the dialog of template name (found with AfxFindResourceHandle)
  // with this object attached.
  BOOL CreateDlg(LPCTSTR templateName, CWnd* parent);
  BOOL CreateDlgIndirect(const void* dialogTemplate, size_t size, CWnd* parent, HINSTANCE instance);

  WNDPROC m_pfnSuper;
};

// The window procedure of every window that has a CWnd.
LRESULT CALLBACK AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The next window created is attached to object and subclassed before its
// first message; AfxUnhookWindowCreate answers whether that happened.
void AfxHookWindowCreate(CWnd* object);
BOOL AfxUnhookWindowCreate();

// The classes frames, views and plain windows are created with, and their
// registration (the default window procedure) unless it exists.
extern const char* const AFX_WND_CLASS;
extern const char* const AFX_WNDFRAMEORVIEW_CLASS;
void AfxRegisterFrameworkClass(const char* className);
#include "exportsend.h"
