// The MFC module state: resource handle, extension modules, library loading,
// message boxes and the wait cursor.
#pragma once
#include "exportsbegin.h"

#include "windows.h"

// The program's module; also the resource handle until one is set.
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);

// The record an extension library keeps of itself.
struct AFX_EXTENSION_MODULE {
  BOOL bInitialized;
  HMODULE hModule;
  HMODULE hResource;
};
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Deletes the chain's libraries of the module (of every module when all is set).
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// Links an extension module into the module state's chain, newest first, so
// that resource searches visit it; unlinked on destruction. Created with new:
// AfxTermExtensionModule deletes it.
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
// The resource handle if it holds the resource, else the first library of the
// chain that does; the resource handle when none does.
HINSTANCE AfxFindResourceHandle(const char* name, const char* type);

HMODULE AfxLoadLibrary(const char* fileName);
BOOL AfxFreeLibrary(HMODULE module);

// No owner, the program's name as caption; a type without an icon gets the
// question icon for yes/no boxes and the exclamation icon for OK boxes.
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
#include "exportsend.h"
