// The posted-message queue of the one user-interface thread, the key state
// and the translation of key strokes into characters.
#include <deque>

#include "windowrecord.h"
#include "winmodule.h"

namespace {

struct MessageQueue {
  std::deque<MSG> posted;
  bool keyDown[256] = {};  // as of the last key message taken from the queue
};

MessageQueue& Queue() {
  static MessageQueue* queue = new MessageQueue;  // outlives windows destroyed at exit
  return *queue;
}

bool Matches(const MSG& message, HWND window, UINT filterMin, UINT filterMax) {
  if (window != nullptr && message.hwnd != window && !IsChild(window, message.hwnd)) return false;
  return (filterMin == 0 && filterMax == 0) || (message.message >= filterMin && message.message <= filterMax);
}

void UpdateKeyState(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) return;
  Queue().keyDown[message.wParam & 0xFF] = message.message == WM_KEYDOWN;
}

// The character a key types on a US layout, or 0.
char KeyCharacter(WPARAM key, bool shift) {
  if (key >= '0' && key <= '9') return shift ? 0 : static_cast<char>(key);
  if (key >= 'A' && key <= 'Z') return static_cast<char>(shift ? key : key - 'A' + 'a');
  switch (key) {
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 0x1B;
    case VK_SPACE: return ' ';
    default: return 0;
  }
}

}  // namespace

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  Queue().posted.push_back(MSG{window, message, wParam, lParam, 0, POINT{0, 0}});
  return TRUE;
}

// Messages of windows destroyed since they were posted are dropped.
BOOL PeekMessageA(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT remove) {
  std::deque<MSG>& posted = Queue().posted;
  for (auto it = posted.begin(); it != posted.end();) {
    if (!IsWindow(it->hwnd)) {
      it = posted.erase(it);
      continue;
    }
    if (!Matches(*it, window, filterMin, filterMax)) {
      ++it;
      continue;
    }
    if (message != nullptr) *message = *it;
    if (remove & PM_REMOVE) {
      UpdateKeyState(*it);
      posted.erase(it);
    }
    return TRUE;
  }
  return FALSE;
}

BOOL TranslateMessage(const MSG* message) {
  if (message == nullptr || message->message != WM_KEYDOWN) return FALSE;
  char character = KeyCharacter(message->wParam, GetKeyState(VK_SHIFT) < 0);
  if (character == 0) return FALSE;
  return PostMessageA(message->hwnd, WM_CHAR, static_cast<unsigned char>(character), message->lParam);
}

LRESULT DispatchMessageA(const MSG* message) {
  if (message == nullptr) return 0;
  return SendMessageA(message->hwnd, message->message, message->wParam, message->lParam);
}

short GetKeyState(int virtualKey) {
  return Queue().keyDown[virtualKey & 0xFF] ? static_cast<short>(0x8000) : 0;
}
