// The host frame's window procedure.
#include "oruhost/HostFrame.h"

bool HostFrame::CreateHostWindow() { return Create(nullptr, "oruhost") != FALSE; }

LRESULT HostFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Called from inside the plug-in: nothing may leave as an exception.
  try {
    switch (message) {
    case kMsgOutputLine:
      if (lParam)
        messages_.OnOutputLine(*reinterpret_cast<const OutputLine*>(lParam));
      return 0;
    case kMsgAddKernelObject:
    case kMsgRemoveKernelObject:
      messages_.OnKernelObject(message == kMsgAddKernelObject, wParam, lParam);
      return 0;
    case kMsgParamQuery:
      return lParam ? messages_.OnParamQuery(wParam, *reinterpret_cast<ParamRequest*>(lParam)) : 0;
    default:
      return CFrameWnd::WindowProc(message, wParam, lParam);
    }
  } catch (...) {
    return 0;
  }
}
