// The MFC module state: resource handle, extension modules, library loading,
// message boxes and the wait cursor.
#include "afxmodule.h"

#include <string>

namespace {

// One UI thread: the module state is per process.
struct ModuleState {
  HINSTANCE resource = nullptr;  // where resources are looked up first; the program's until set
  bool resourceSet = false;
  CDynLinkLibrary* libraries = nullptr;  // the extension-library chain, newest first
  int waitCursors = 0;                   // wait cursors shown now
};

ModuleState& State() {
  static ModuleState state;
  return state;
}

// The program's name: its file name without directory and extension.
std::string ApplicationName() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string name(path);
  name = name.substr(name.rfind('\\') + 1);
  std::string::size_type dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// A box without an icon gets the one that suits its buttons.
UINT WithIcon(UINT type) {
  if (type & MB_ICONMASK) return type;
  UINT buttons = type & MB_TYPEMASK;
  bool question = buttons == MB_YESNO || buttons == MB_YESNOCANCEL;
  bool exclamation = buttons == MB_OK || buttons == MB_OKCANCEL;
  return type | (question ? MB_ICONQUESTION : exclamation ? MB_ICONEXCLAMATION : 0u);
}

}  // namespace

HINSTANCE AfxGetInstanceHandle() { return GetModuleHandleA(nullptr); }

HINSTANCE AfxGetResourceHandle() {
  ModuleState& state = State();
  return state.resourceSet ? state.resource : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE resource) {
  State().resource = resource;
  State().resourceSet = true;
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
  if (state.bInitialized) return TRUE;
  if (!module) return FALSE;
  state.hModule = module;
  state.hResource = module;
  state.bInitialized = TRUE;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all) {
  if (!state.bInitialized) return;
  CDynLinkLibrary* library = State().libraries;
  while (library) {
    CDynLinkLibrary* next = library->m_pNextDLL;
    if (all || library->m_hModule == state.hModule) delete library;  // unlinks itself
    library = next;
  }
  state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_pNextDLL(State().libraries) {
  State().libraries = this;
}

CDynLinkLibrary::~CDynLinkLibrary() {
  for (CDynLinkLibrary** link = &State().libraries; *link; link = &(*link)->m_pNextDLL) {
    if (*link == this) {
      *link = m_pNextDLL;
      break;
    }
  }
}

CDynLinkLibrary* AfxGetFirstDynLinkLibrary() { return State().libraries; }

HINSTANCE AfxFindResourceHandle(const char* name, const char* type) {
  HINSTANCE current = AfxGetResourceHandle();
  if (FindResourceA(current, name, type)) return current;
  for (CDynLinkLibrary* library = State().libraries; library; library = library->m_pNextDLL) {
    if (library->m_hResource && FindResourceA(library->m_hResource, name, type)) return library->m_hResource;
  }
  // Not found anywhere: the current handle, where the caller's load then fails.
  return current;
}

HMODULE AfxLoadLibrary(const char* fileName) { return LoadLibraryA(fileName); }

BOOL AfxFreeLibrary(HMODULE module) { return FreeLibrary(module); }

int AfxMessageBox(const char* text, UINT type, UINT) {
  return MessageBoxA(nullptr, text, ApplicationName().c_str(), WithIcon(type));
}

CWaitCursor::CWaitCursor() { ++State().waitCursors; }

CWaitCursor::~CWaitCursor() { --State().waitCursors; }

int AfxGetWaitCursorCount() { return State().waitCursors; }
