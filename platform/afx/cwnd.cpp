// CWnd: creation, destruction, the window calls and message dispatch.
#include "afxdialog.h"
#include "afxframewnd.h"
#include "afxmodule.h"
#include "dialogfromtemplate.h"
#include "dialogresource.h"

// Ties an object to a window handle and turns the window's messages into virtual calls. CreateEx
// and CreateDlgIndirect set a hook that subclasses the window while it is being created, so its
// first messages already reach the object. AfxWndProc calls WindowProc, which tries OnWndMsg and
// hands the rest to DefWindowProc, and so to the procedure saved in m_pfnSuper. Handlers use
// Default to pass on the current message. WM_NCDESTROY ends the tie, and PostNcDestroy, called
// last, may delete the object.
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const char* const AFX_WND_CLASS = "AfxWnd";
const char* const AFX_WNDFRAMEORVIEW_CLASS = "AfxFrameOrView";

// AfxWndProc takes over each window of these classes as it is created.
void AfxRegisterFrameworkClass(const char* className) {
  WNDCLASSA windowClass{};
  // A class that is already registered is left as it is, so this may be called before each
  // creation.
  if (GetClassInfoA(nullptr, className, &windowClass)) return;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = AfxGetInstanceHandle();
  windowClass.lpszClassName = className;
  RegisterClassA(&windowClass);
}

namespace {

BOOL ModifyStyleBits(HWND window, int index, DWORD remove, DWORD add, UINT flags) {
  DWORD style = static_cast<DWORD>(GetWindowLongPtrA(window, index));
  DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  SetWindowLongPtrA(window, index, static_cast<LONG_PTR>(changed));
  if (flags != 0)
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
  return TRUE;
}

}  // namespace

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr) {}

CWnd::~CWnd() {
  // Only the object in the permanent map destroys the window. Virtual calls made from this
  // destructor reach CWnd's own handlers, so a derived PostNcDestroy does not delete the object a
  // second time.
  if (m_hWnd != nullptr && IsWindow(m_hWnd) && FromHandlePermanent(m_hWnd) == this) ::DestroyWindow(m_hWnd);
  Detach();
}

BOOL CWnd::SubclassWindow(HWND window) {
  if (!IsWindow(window) || !Attach(window)) return FALSE;
  PreSubclassWindow();
  auto previous =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
  if (previous != AfxWndProc) m_pfnSuper = previous;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  HWND control = parent != nullptr ? ::GetDlgItem(parent->m_hWnd, static_cast<int>(id)) : nullptr;
  return control != nullptr && SubclassWindow(control);
}

// Gives the window its former procedure back and returns the handle; the window lives on without
// the object.
HWND CWnd::UnsubclassWindow() {
  if (m_pfnSuper != nullptr) SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  return Detach();
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, LPVOID param) {
  CREATESTRUCT create{param, AfxGetInstanceHandle(),   idOrMenu,   parent,    height, width, y,
                      x,     static_cast<LONG>(style), windowName, className, exStyle};
  if (!PreCreateWindow(create)) return FALSE;
  AfxHookWindowCreate(this);
  HWND window = CreateWindowExA(create.dwExStyle, create.lpszClass, create.lpszName, static_cast<DWORD>(create.style),
                                create.x, create.y, create.cx, create.cy, create.hwndParent, create.hMenu,
                                create.hInstance, create.lpCreateParams);
  AfxUnhookWindowCreate();
  return window != nullptr;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param) {
  // For a child window the menu argument of CreateWindowExA carries the control id.
  HMENU idOrMenu = reinterpret_cast<HMENU>(static_cast<uintptr_t>(id));
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, parent != nullptr ? parent->m_hWnd : nullptr, idOrMenu, param);
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext* context) {
  if (parent == nullptr) return FALSE;
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, context);
}

BOOL CWnd::CreateDlg(LPCTSTR templateName, CWnd* parent) {
  DialogResource dialog;
  if (!FindDialogResource(templateName, &dialog)) return FALSE;
  return CreateDlgIndirect(dialog.data, dialog.size, parent, dialog.instance);
}

namespace {

// The CWnd's window procedure handles the dialog's messages; a dialog
// procedure is there because without one no WM_INITDIALOG is sent.
INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

}  // namespace

BOOL CWnd::CreateDlgIndirect(const void* dialogTemplate, size_t size, CWnd* parent, HINSTANCE instance) {
  AfxHookWindowCreate(this);
  HWND window = CreateDialogFromTemplate(instance, dialogTemplate, size, parent != nullptr ? parent->m_hWnd : nullptr,
                                         AfxDlgProc, 0);
  AfxUnhookWindowCreate();
  return window != nullptr;
}

// An object attached without subclassing never sees WM_NCDESTROY, so it is
// detached here; one that saw it is gone from the map (and maybe deleted).
BOOL CWnd::DestroyWindow() {
  // Copied because the object may no longer exist after the call below.
  HWND window = m_hWnd;
  if (window == nullptr) return FALSE;
  BOOL destroyed = ::DestroyWindow(window);
  if (FromHandlePermanent(window) == this) Detach();
  return destroyed;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

int CWnd::SetDlgCtrlID(int id) { return static_cast<int>(SetWindowLongPtrA(m_hWnd, GWLP_ID, id)); }

// The result may be a temporary object that lasts only until a prune after its window is gone, so
// it should not be stored.
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

CWnd* CWnd::GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CFrameWnd* CWnd::GetParentFrame() const {
  for (HWND window = ::GetParent(m_hWnd); window != nullptr; window = ::GetParent(window)) {
    // Temporary objects are plain CWnd, so only the permanent map can yield a frame. The walk
    // starts at the parent, so a frame does not find itself.
    CFrameWnd* frame = DYNAMIC_DOWNCAST(CFrameWnd, FromHandlePermanent(window));
    if (frame != nullptr) return frame;
  }
  return nullptr;
}

// Returns whether the window was visible before, not whether the call worked.
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_STYLE)); }

DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE)); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
  return ModifyStyleBits(m_hWnd, GWL_STYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
  return ModifyStyleBits(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }

void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }

void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }

void CWnd::ScreenToClient(LPRECT rect) const {
  // A RECT is laid out as two POINTs, so both corners are converted in one call.
  if (rect != nullptr) ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }

void CWnd::ClientToScreen(LPRECT rect) const {
  if (rect != nullptr) ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), 2);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  // A null insertAfter means the top of the Z order unless flags contains SWP_NOZORDER.
  return ::SetWindowPos(m_hWnd, insertAfter != nullptr ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  if (rect != nullptr) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::SetWindowText(LPCTSTR text) { ::SetWindowTextA(m_hWnd, text); }

int CWnd::GetWindowText(LPTSTR text, int textMax) const { return ::GetWindowTextA(m_hWnd, text, textMax); }

void CWnd::GetWindowText(std::string& text) const {
  int length = GetWindowTextLength();
  // One more character leaves room for the terminator: "abc" gets 4, and the resize below cuts it
  // to the 3 that were copied.
  text.assign(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
  text.resize(static_cast<size_t>(::GetWindowTextA(m_hWnd, &text[0], length + 1)));
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

// Runs DoDataExchange in one direction: TRUE reads the controls into the members, FALSE fills the
// controls. A thrown CException means failure; fields exchanged before it keep their new values.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange exchange(this, saveAndValidate);
  try {
    DoDataExchange(&exchange);
  } catch (CException* failure) {
    // The exception is caught by pointer, so it must be released here.
    failure->Delete();
    return FALSE;
  }
  return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

// result counts only if OnWndMsg returns TRUE; otherwise the message takes the default path.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_COMMAND:
      // An unhandled command goes on to the window's former procedure.
      if (!OnCommand(wParam, lParam)) return FALSE;
      *result = 1;
      return TRUE;
    case WM_NOTIFY: {
      // Kept apart so that an answer from a handler that then declines is dropped.
      LRESULT answer = 0;
      if (!OnNotify(wParam, lParam, &answer)) return FALSE;
      *result = answer;
      return TRUE;
    }
    // A result of -1 makes Windows destroy the window and fail the creation.
    case WM_CREATE: *result = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); return TRUE;
    case WM_DESTROY: OnDestroy(); return TRUE;
    case WM_NCDESTROY: OnNcDestroy(); return TRUE;
    case WM_SIZE: OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_WINDOWPOSCHANGING: OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam)); return TRUE;
    case WM_INITDIALOG: *result = OnInitDialog(); return TRUE;
    default: return FALSE;
  }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // For a standard control or dialog this is the class's own procedure, which gives the window its
  // normal behaviour.
  if (m_pfnSuper != nullptr) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

// The low word is the id and the high word the notification code: 0x03000065 gives id 101 and code
// 768.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) { return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr); }

BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }

BOOL CWnd::PreCreateWindow(CREATESTRUCT& create) {
  if (create.lpszClass == nullptr) {
    AfxRegisterFrameworkClass(AFX_WND_CLASS);
    create.lpszClass = AFX_WND_CLASS;
  }
  return TRUE;
}

void CWnd::PreSubclassWindow() {}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Offers the message to the target window first and then to each parent, up to and including stop.
// Windows without a permanent object are passed over.
BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* message) {
  for (HWND window = message->hwnd; window != nullptr; window = ::GetParent(window)) {
    CWnd* object = FromHandlePermanent(window);
    if (object != nullptr && object->PreTranslateMessage(message)) return TRUE;
    if (window == stop) break;
  }
  return FALSE;
}

BOOL CWnd::PreTranslateInput(MSG* message) {
  UINT kind = message->message;
  bool input = (kind >= WM_KEYFIRST && kind <= WM_KEYLAST) || (kind >= WM_MOUSEFIRST && kind <= WM_MOUSELAST);
  // IsDialogMessageA dispatches what it handles, so after TRUE the message must not be dispatched
  // again.
  return input && ::IsDialogMessageA(m_hWnd, message);
}

void CWnd::PostNcDestroy() {}

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }

void CWnd::OnDestroy() { Default(); }

// The last message: the default handling, the window procedure given back,
// the object detached, then PostNcDestroy (which may delete the object).
void CWnd::OnNcDestroy() {
  // Compared again after Default: if the earlier procedure replaced the window procedure during
  // this message, that choice is kept.
  auto proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC));
  Default();
  if (m_pfnSuper != nullptr && reinterpret_cast<WNDPROC>(GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC)) == proc)
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  Detach();
  // Must stay last, since an override may delete the object.
  PostNcDestroy();
}

void CWnd::OnSize(UINT, int, int) { Default(); }

void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }

BOOL CWnd::OnInitDialog() { return static_cast<BOOL>(Default()); }
