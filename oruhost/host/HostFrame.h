// The host's main frame: the plug-in's forms live in it and its window
// receives every message the plug-in sends to the host.
#pragma once

#include "afxframewnd.h"
#include "oruhost/host/HostMessages.h"

class HostFrame : public CFrameWnd {
public:
  explicit HostFrame(HostMessages& messages) : messages_(messages) {}

  bool CreateHostWindow();

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The host owns the frame object; the window's end does not delete it.
  void PostNcDestroy() override {}

private:
  LRESULT OnActivate(WPARAM wParam, LPARAM lParam);

  HostMessages& messages_;
  HWND focusOnReturn_ = nullptr;  // the control that had the focus when another window was activated
};
