// The posted-message queue of the one user-interface thread, the key state
// and the translation of key strokes into characters.
#include <algorithm>
#include <deque>
#include <iterator>

#include "windowrecord.h"
#include "winmodule.h"

namespace {

// Posted messages wait in one queue, next to a table of 256 key states. PostMessageA appends,
// PeekMessageA finds the oldest message that passes the filter, and DispatchMessageA passes a
// message on to SendMessageA. TranslateMessage posts a WM_CHAR at the end of the same queue for a
// key press that types a character; it takes the shift state from the table as it is at that
// moment, not as it was when the key message was posted.
struct MessageQueue {
  std::deque<MSG> posted;
  BYTE keyState[256] = {};  // 0x80 while down, 0x01 while toggled; set by SetKeyboardState
};

MessageQueue& Queue() {
  static MessageQueue* queue = new MessageQueue;  // outlives windows destroyed at exit
  return *queue;
}

// A window filter also lets the messages of its child windows through. The message range includes
// both ends, and 0 for both means no range at all.
bool Matches(const MSG& message, HWND window, UINT filterMin, UINT filterMax) {
  if (window != nullptr && message.hwnd != window && !IsChild(window, message.hwnd)) return false;
  return (filterMin == 0 && filterMax == 0) || (message.message >= filterMin && message.message <= filterMax);
}

// The character a key types on a US layout, or 0.
char KeyCharacter(WPARAM key, bool shift) {
  // Digits give nothing with shift, so no WM_CHAR follows. Letters depend on shift alone; the
  // toggle state of caps lock has no part in it.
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
      // Done before the filter is applied, so a dead window's message goes even if it would not
      // match.
      it = posted.erase(it);
      continue;
    }
    if (!Matches(*it, window, filterMin, filterMax)) {
      ++it;
      continue;
    }
    if (message != nullptr) *message = *it;
    // Without PM_REMOVE the message stays, and the next call with the same filter can find it
    // again.
    if (remove & PM_REMOVE) posted.erase(it);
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
  const BYTE state = Queue().keyState[virtualKey & 0xFF];
  // The down bit moves to the sign bit, which is why callers test for a value below 0: a state of
  // 0x81 becomes 0x8001, or -32767.
  return static_cast<short>((state & 0x80 ? 0x8000 : 0) | (state & 0x01));
}

BOOL GetKeyboardState(BYTE* keyState) {
  if (keyState == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::copy(std::begin(Queue().keyState), std::end(Queue().keyState), keyState);
  return TRUE;
}

BOOL SetKeyboardState(BYTE* keyState) {
  if (keyState == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::copy(keyState, keyState + 256, std::begin(Queue().keyState));
  return TRUE;
}
