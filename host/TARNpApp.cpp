// The host facade.
#include "host/TARNpApp.h"

#include "afxwin.h"

// Creates the facade's own document and definition reader, and passes messages to the host frame,
// which is unknown until the start record arrives.
CTARNpApp::CTARNpApp()
    : hostFrame(nullptr), document(new CMWispDocument), definitionReader(new CTARNpPluginFile), language(0) {}

CTARNpApp::~CTARNpApp() = default;

LRESULT CTARNpApp::SendToHost(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = hostFrame ? hostFrame->GetSafeHwnd() : nullptr;
  return ::SendMessageA(window, message, wParam, lParam);
}
