// The handle maps from windows to their CWnd objects, the creation hook and
// the window procedure of every window that has an object.
#include <memory>
#include <unordered_map>

#include "afxwnd.h"

namespace {

// The map does not own permanent objects, which enter and leave it through Attach and Detach;
// temporary ones are owned here and freed once their window is gone.
struct HandleMaps {
  std::unordered_map<HWND, CWnd*> permanent;
  std::unordered_map<HWND, std::unique_ptr<CWnd>> temporary;
};

// Leaked on purpose: objects may detach from it in static destructors.
HandleMaps& Maps() {
  static HandleMaps* maps = new HandleMaps;
  return *maps;
}

// A temporary object must not take its window with it.
void DropTemporary(std::unique_ptr<CWnd>& object) {
  object->m_hWnd = nullptr;
  object.reset();
}

// Runs just before FromHandle adds a temporary object, so a pointer FromHandle gave for a window
// since destroyed may dangle after a later call.
void PruneTemporaries() {
  auto& temporary = Maps().temporary;
  for (auto it = temporary.begin(); it != temporary.end();) {
    if (IsWindow(it->first)) {
      ++it;
    } else {
      DropTemporary(it->second);
      it = temporary.erase(it);
    }
  }
}

CWnd* windowBeingCreated = nullptr;
HHOOK creationHook = nullptr;

// At HCBT_CREATEWND wParam is the new window, which has had no message yet, so its object sees
// even the first ones. The pointer is cleared before SubclassWindow so that a window created
// meanwhile is not given the same object.
LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && windowBeingCreated != nullptr) {
    CWnd* object = windowBeingCreated;
    windowBeingCreated = nullptr;
    object->SubclassWindow(reinterpret_cast<HWND>(wParam));
  }
  return CallNextHookEx(creationHook, code, wParam, lParam);
}

// The message being handled, for CWnd::Default.
MSG currentMessage{};

}  // namespace

CWnd* CWnd::FromHandlePermanent(HWND window) {
  auto& permanent = Maps().permanent;
  auto found = permanent.find(window);
  return found == permanent.end() ? nullptr : found->second;
}

CWnd* CWnd::FromHandle(HWND window) {
  if (window == nullptr) return nullptr;
  if (CWnd* object = FromHandlePermanent(window)) return object;
  auto& temporary = Maps().temporary;
  auto found = temporary.find(window);
  if (found != temporary.end()) return found->second.get();
  if (!IsWindow(window)) return nullptr;
  PruneTemporaries();
  auto object = std::make_unique<CWnd>();
  object->m_hWnd = window;
  return temporary.emplace(window, std::move(object)).first->second.get();
}

// One object per window and one window per object: a second pairing on either side is refused and
// changes nothing.
BOOL CWnd::Attach(HWND window) {
  if (window == nullptr || m_hWnd != nullptr || FromHandlePermanent(window) != nullptr) return FALSE;
  Maps().permanent[window] = this;
  m_hWnd = window;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND window = m_hWnd;
  if (window != nullptr) {
    auto& permanent = Maps().permanent;
    auto found = permanent.find(window);
    // A temporary object has a handle but no entry here, so the entry is erased only when it is
    // this object's own.
    if (found != permanent.end() && found->second == this) permanent.erase(found);
  }
  m_hWnd = nullptr;
  return window;
}

void AfxHookWindowCreate(CWnd* object) {
  if (creationHook == nullptr) creationHook = SetWindowsHookExA(WH_CBT, CreationHook, nullptr, GetCurrentThreadId());
  windowBeingCreated = object;
}

// TRUE when the hook has handed the object to a window. Otherwise the object is withdrawn, or the
// thread's next window would take it.
BOOL AfxUnhookWindowCreate() {
  if (windowBeingCreated == nullptr) return TRUE;
  windowBeingCreated = nullptr;
  return FALSE;
}

LRESULT CALLBACK AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* object = CWnd::FromHandlePermanent(window);
  if (object == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  // WindowProc may send messages that re-enter this procedure; putting the outer message back lets
  // a later Default in the outer handler still pass on its own. The object is not touched after
  // the call.
  MSG previous = currentMessage;
  currentMessage = MSG{window, message, wParam, lParam, 0, POINT{0, 0}};
  LRESULT result = object->WindowProc(message, wParam, lParam);
  currentMessage = previous;
  return result;
}

LRESULT CWnd::Default() { return DefWindowProc(currentMessage.message, currentMessage.wParam, currentMessage.lParam); }
