// The MFC module state: resource handle, extension modules, library loading,
// message boxes and the wait cursor.
#include "afxmodule.h"

namespace {

// One UI thread: the module state is per process.
struct ModuleState {
  HINSTANCE resource = nullptr;  // where resources are looked up first
  int waitCursors = 0;           // wait cursors shown now
};

ModuleState& State() {
  static ModuleState state;
  return state;
}

}  // namespace

HINSTANCE AfxGetResourceHandle() { return State().resource; }

void AfxSetResourceHandle(HINSTANCE resource) { State().resource = resource; }

CWaitCursor::CWaitCursor() { ++State().waitCursors; }

CWaitCursor::~CWaitCursor() { --State().waitCursors; }

int AfxGetWaitCursorCount() { return State().waitCursors; }
