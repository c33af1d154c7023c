// The records behind window handles and class atoms (inside the layer only).
#pragma once

#include <string>
#include <vector>

#include "winwindow.h"

struct WindowClass {
  std::string name;  // compared without regard to letter case
  ATOM atom;
  UINT style;
  WNDPROC proc;
  int windowExtra;  // bytes of each window's GetWindowLongPtrA(0..) area
  HINSTANCE instance;
  bool system;  // built in; a class the program registers may take its name
};

struct WindowRecord {
  HWND handle;
  const WindowClass* windowClass;
  DWORD style;  // WS_VISIBLE and WS_DISABLED carry the visible and enabled states
  DWORD exStyle;
  LONG_PTR id;  // control id of a child window
  std::string text;
  HWND parent;                 // WS_CHILD windows only
  HWND owner;                  // top-level windows only
  std::vector<HWND> children;  // Z order, topmost first
  RECT rect;                   // parent's client coordinates (screen for top-level windows)
  RECT client;                 // the client area in the same coordinates, as last calculated
  WNDPROC proc;
  HINSTANCE instance;
  LONG_PTR userData;
  std::vector<unsigned char> extra;
  bool destroying;  // WM_DESTROY sent; the record goes after WM_NCDESTROY
  bool needsSize;   // an overlapped window hears WM_SIZE and WM_MOVE when first shown
};

// Null for a handle that is not a live window.
WindowRecord* FindWindowRecord(HWND window);

// The siblings a window is linked among: its parent's children, or the
// top-level windows when it has no parent.
std::vector<HWND>& SiblingsOf(const WindowRecord& record);

// The point (0, 0) of the window's client area in screen coordinates.
POINT ClientOriginOnScreen(HWND window);

// The width of the non-client area on each side of a window of these styles.
RECT NonClientInsets(DWORD style, DWORD exStyle);

// The client area the window's rectangle and styles give now, in its
// parent's client coordinates.
RECT CalculateClientRect(const WindowRecord& record);

// Flags of WM_WINDOWPOSCHANGED inside the layer: the client area kept its
// size, its place.
#define SWP_NOCLIENTSIZE 0x0800u
#define SWP_NOCLIENTMOVE 0x1000u

// The first WM_SIZE and WM_MOVE, telling the client area as it is.
void SendSizeAndMove(HWND window);

// Whether window is ancestor or one of its descendants.
bool IsSelfOrDescendant(HWND ancestor, HWND window);

// A freed window stops being the focus or the active window, without messages.
void ForgetFocusAndActivation(HWND window);

// Registration of the built-in classes; atom 0 takes the next free atom.
ATOM RegisterSystemClass(const WNDCLASSA& windowClass, ATOM atom);
void RegisterButtonClass();
void RegisterEditClass();
void RegisterStaticClass();
void RegisterUpDownClass();
void RegisterTabControlClass();
void RegisterDialogClass();

// The first installed WH_CBT hook, given HCBT_CREATEWND; 0 lets creation go on.
LRESULT CallCreationHooks(HWND window, CREATESTRUCTA* create);

// The control state a built-in class keeps at offset 0 of its extra bytes.
template <typename State>
State* GetControlState(HWND window) {
  return reinterpret_cast<State*>(GetWindowLongPtrA(window, 0));
}
template <typename State>
void SetControlState(HWND window, State* state) {
  SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(state));
}

// Sends WM_COMMAND with the control's id and a notification code to its parent.
void NotifyParent(HWND control, WORD code);
