// The host frame's window procedure.
#include "oruhost/host/HostFrame.h"

bool HostFrame::CreateHostWindow() { return Create(nullptr, "oruhost") != FALSE; }

// As a main frame with its view: a control that had the focus when another
// window (a message box) was activated has it again when the frame is.
LRESULT HostFrame::OnActivate(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    const HWND focus = ::GetFocus();
    focusOnReturn_ = focus && ::IsChild(m_hWnd, focus) ? focus : nullptr;
    return CFrameWnd::WindowProc(WM_ACTIVATE, wParam, lParam);
  }
  const LRESULT result = CFrameWnd::WindowProc(WM_ACTIVATE, wParam, lParam);
  if (focusOnReturn_ && ::IsChild(m_hWnd, focusOnReturn_)) ::SetFocus(focusOnReturn_);
  focusOnReturn_ = nullptr;
  return result;
}

LRESULT HostFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Called from inside the plug-in: nothing may leave as an exception.
  try {
    switch (message) {
      case kMsgOutputLine:
        if (lParam) messages_.OnOutputLine(*reinterpret_cast<const OutputLine*>(lParam));
        return 0;
      case kMsgAddKernelObject:
      case kMsgRemoveKernelObject: messages_.OnKernelObject(message == kMsgAddKernelObject, wParam, lParam); return 0;
      case kMsgParamQuery: return lParam ? messages_.OnParamQuery(wParam, *reinterpret_cast<ParamRequest*>(lParam)) : 0;
      case WM_ACTIVATE: return OnActivate(wParam, lParam);
      default: return CFrameWnd::WindowProc(message, wParam, lParam);
    }
  } catch (...) {
    return 0;
  }
}
