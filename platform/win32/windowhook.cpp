// WH_CBT window hooks: the creation hook frameworks attach their objects with.
#include <algorithm>

#include "windowrecord.h"
#include "winmodule.h"

namespace {

// Keeps the installed creation hooks and lets them see and refuse a new window before its
// WM_NCCREATE. CreateWindowExA enters through CallCreationHooks, which calls only the newest hook;
// an older one runs when the hook before it passes the call on with CallNextHookEx.
struct Hook {
  HHOOK handle;
  HOOKPROC proc;
};

std::vector<Hook> hooks;  // the latest installed first
uintptr_t nextHook = 1;

}  // namespace

HHOOK SetWindowsHookExA(int hookId, HOOKPROC proc, HINSTANCE module, DWORD threadId) {
  if (hookId != WH_CBT || proc == nullptr || (threadId != 0 && threadId != GetCurrentThreadId())) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (threadId == 0 && module == nullptr) {
    SetLastError(ERROR_HOOK_NEEDS_HMOD);
    return nullptr;
  }
  // Counting starts at 1, so a valid handle is never null.
  HHOOK handle = reinterpret_cast<HHOOK>(nextHook++);
  hooks.insert(hooks.begin(), Hook{handle, proc});
  return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
  auto found = std::find_if(hooks.begin(), hooks.end(), [hook](const Hook& h) { return h.handle == hook; });
  if (found == hooks.end()) return FALSE;
  hooks.erase(found);
  return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
  auto found = std::find_if(hooks.begin(), hooks.end(), [hook](const Hook& h) { return h.handle == hook; });
  // An unknown hook and the oldest one both end the chain with 0, which lets creation go on.
  if (found == hooks.end() || found + 1 == hooks.end()) return 0;
  return (found + 1)->proc(code, wParam, lParam);
}

LRESULT CallCreationHooks(HWND window, CREATESTRUCTA* create) {
  if (hooks.empty()) return 0;
  CBT_CREATEWNDA cbt{create, HWND_TOP};
  return hooks.front().proc(HCBT_CREATEWND, reinterpret_cast<WPARAM>(window), reinterpret_cast<LPARAM>(&cbt));
}
