// Window-tree dump and control lookup.
#include "oruhost/host/WindowTree.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "oruhost/host/TextFormat.h"
#include "commctrl.h"

namespace {

// Reads a tree of windows through Win32 calls and messages, either to describe it as lines of text
// or to find controls in it. The walks share one shape: GW_CHILD gives the first child,
// GW_HWNDNEXT its siblings, and a child's own children come before its next sibling. A dump line
// is put together from the text, flag and rectangle helpers, with ReadUpDown supplying the numbers
// of an up-down control. Nothing is kept between calls, so each result reflects the windows as
// they are at that moment.
DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)); }

// range=L..U pos=P base=B accel=S:I,...
std::string UpDownFlags(HWND upDown) {
  const UpDownState state = ReadUpDown(upDown);
  std::string text = " range=" + std::to_string(state.lower) + ".." + std::to_string(state.upper) +
                     " pos=" + std::to_string(state.pos) + " base=" + std::to_string(state.base) + " accel=";
  // The comma goes before each pair but the first: {0,1} and {2,5} give "accel=0:1,2:5", and no
  // pairs leave "accel=" with nothing after it.
  for (size_t i = 0; i < state.accels.size(); ++i)
    text += (i ? "," : "") + std::to_string(state.accels[i].nSec) + ":" + std::to_string(state.accels[i].nInc);
  return text;
}

void CollectControls(HWND window, const char* className, std::vector<HWND>& controls) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsWindowClass(child, className)) controls.push_back(child);
    CollectControls(child, className, controls);
  }
}

std::string FlagsOf(HWND window) {
  std::string flags;
  // Only a full check counts; a button in the indeterminate state gets no flag.
  if (IsWindowClass(window, WC_BUTTONA) && SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED) flags += " checked";
  if (StyleOf(window) & WS_DISABLED) flags += " disabled";
  // This tests the window's own style bit, so a visible child of a hidden parent is not marked
  // hidden.
  if (!(StyleOf(window) & WS_VISIBLE)) flags += " hidden";
  if (GetFocus() == window) flags += " focus";
  if (IsWindowClass(window, UPDOWN_CLASSA)) flags += UpDownFlags(window);
  return flags;
}

// rect=X,Y,W,H in pixels, relative to root.
std::string RectOf(HWND window, HWND root) {
  const RECT rect = WindowRectIn(window, root);
  return " rect=" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
         std::to_string(rect.right - rect.left) + "," + std::to_string(rect.bottom - rect.top);
}

void DumpWindow(HWND window, HWND root, size_t depth, bool raw, std::vector<std::string>& lines) {
  lines.push_back(std::string(2 * depth, ' ') + std::to_string(GetDlgCtrlID(window)) + " " + WindowClassName(window) +
                  " " + QuoteText(ShowPluginText(WindowText(window), raw)) + FlagsOf(window) + RectOf(window, root));
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    DumpWindow(child, root, depth + 1, raw, lines);
}

}  // namespace

std::string WindowClassName(HWND window) {
  char name[256] = {};
  const int length = GetClassNameA(window, name, sizeof name);
  return std::string(name, length > 0 ? static_cast<size_t>(length) : 0);
}

bool IsWindowClass(HWND window, const char* className) {
  const std::string name = WindowClassName(window);
  // Both ends are given, so names of different length never match, not even when one begins the
  // other. The casts matter because tolower is undefined for negative values, which bytes above
  // 127 can be as plain char.
  return std::equal(name.begin(), name.end(), className, className + std::strlen(className), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  if (length <= 0) return std::string();
  // One more byte for the NUL that GetWindowTextA writes; the resize then cuts the text to the
  // count really copied, which can be less than the length announced.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  text.resize(static_cast<size_t>(std::max(GetWindowTextA(window, &text[0], length + 1), 0)));
  return text;
}

std::vector<std::string> DumpWindowTree(HWND root, bool raw) {
  std::vector<std::string> lines;
  if (IsWindow(root)) DumpWindow(root, root, 0, raw, lines);
  return lines;
}

HWND FindControl(HWND root, int id) {
  for (HWND child = GetWindow(root, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    // With duplicate ids the first in walk order wins: a match nested in the first child is
    // returned before a match that is the second child itself.
    if (GetDlgCtrlID(child) == id) return child;
    if (HWND found = FindControl(child, id)) return found;
  }
  return nullptr;
}

UpDownState ReadUpDown(HWND upDown) {
  UpDownState state;
  SendMessageA(upDown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&state.lower), reinterpret_cast<LPARAM>(&state.upper));
  BOOL error = FALSE;
  state.pos = static_cast<int>(SendMessageA(upDown, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)));
  state.base = static_cast<int>(SendMessageA(upDown, UDM_GETBASE, 0, 0));
  // Without a buffer UDM_GETACCEL returns the number of entries; the vector must have that size
  // before the second call fills it.
  const LRESULT count = SendMessageA(upDown, UDM_GETACCEL, 0, 0);
  state.accels.resize(count > 0 ? static_cast<size_t>(count) : 0);
  if (!state.accels.empty())
    SendMessageA(upDown, UDM_GETACCEL, state.accels.size(), reinterpret_cast<LPARAM>(state.accels.data()));
  return state;
}

std::vector<HWND> FindControlsOfClass(HWND root, const char* className) {
  std::vector<HWND> controls;
  CollectControls(root, className, controls);
  return controls;
}

RECT WindowRectIn(HWND window, HWND root) {
  RECT rect = {0, 0, 0, 0};
  GetWindowRect(window, &rect);
  // GetWindowRect answers in screen coordinates, which the null source window stands for; the RECT
  // is passed as two points. With root's client origin at 100,200, a window at 110,220 to 190,244
  // becomes 10,20 to 90,44.
  MapWindowPoints(nullptr, root, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}
