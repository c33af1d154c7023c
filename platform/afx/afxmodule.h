// The MFC module state: resource handle, extension modules, library loading,
// message boxes and the wait cursor.
#pragma once

#include "windows.h"

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
HINSTANCE AfxGetInstanceHandle();

// The record an extension library keeps of itself.
struct AFX_EXTENSION_MODULE {
  BOOL bInitialized;
  HMODULE hModule;
  HMODULE hResource;
};
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// Links an extension module into the module state's chain, so that resource
// searches visit it; unlinked on destruction.
class CDynLinkLibrary {
public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state);
  virtual ~CDynLinkLibrary();
  CDynLinkLibrary(const CDynLinkLibrary&) = delete;
  CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

  HMODULE m_hModule;
  HMODULE m_hResource;
  CDynLinkLibrary* m_pNextDLL;
};
// Layer extension: the first library of the chain (null when empty).
CDynLinkLibrary* AfxGetFirstDynLinkLibrary();
// The module of the chain (or the resource handle) that holds the resource.
HINSTANCE AfxFindResourceHandle(const char* name, const char* type);

HMODULE AfxLoadLibrary(const char* fileName);
BOOL AfxFreeLibrary(HMODULE module);

int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);

// Shows the wait cursor while it lives.
class CWaitCursor {
public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
};
// Layer extension: how many wait cursors are shown now.
int AfxGetWaitCursorCount();
