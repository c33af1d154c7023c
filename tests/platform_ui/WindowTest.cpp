// Window records: creation and destruction order, handles, the tree, texts,
// window longs, placement, visibility and enabled state.
#include <gtest/gtest.h>

#include <cstring>

#include "MessageLog.h"

namespace {

// An overlapped window hears its first WM_SIZE and WM_MOVE when it is first
// shown, any other window as it is created.
TEST(WindowLifetime, CreationSendsNcCreateThenCreateThenSizeAndMove) {
  struct Case {
    DWORD style;
    std::vector<std::string> created, shown;
  };
  // The popup gets its size and place while it is created and hears nothing about them when shown;
  // the overlapped window has them held back until then.
  const Case cases[] = {
      {WS_POPUP, {"top WM_NCCREATE", "top WM_CREATE", "top WM_SIZE", "top WM_MOVE"}, {}},
      {WS_OVERLAPPED, {"top WM_NCCREATE", "top WM_CREATE"}, {"top WM_SIZE", "top WM_MOVE"}},
  };
  for (const Case& c : cases) {
    MessageLog log({WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE});
    HWND top = log.Create("top", c.style);
    // Take also empties the log, so the later comparison sees only what showing the window sends.
    EXPECT_TRUE(SameSequence(c.created, log.Take())) << "style " << c.style;
    // Shown twice with a hide between: the held-back messages may come the first time only.
    ShowWindow(top, SW_SHOWNA);
    ShowWindow(top, SW_HIDE);
    ShowWindow(top, SW_SHOWNA);
    EXPECT_TRUE(SameSequence(c.shown, log.Take())) << "style " << c.style;
    char text[8];
    EXPECT_EQ(3, GetWindowTextA(top, text, sizeof text));
    EXPECT_STREQ("top", text);
    DestroyWindow(top);
  }
}

// An overlapped window always has a caption and a border.
TEST(WindowLifetime, AnOverlappedWindowHasACaption) {
  MessageLog log({});
  HWND top = log.Create("top", WS_OVERLAPPED);
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME. Comparing the masked value with the whole
  // constant requires both, where a test for nonzero would pass with one.
  EXPECT_EQ(static_cast<LONG_PTR>(WS_CAPTION), GetWindowLongPtrA(top, GWL_STYLE) & WS_CAPTION);
  DestroyWindow(top);
}

TEST(WindowLifetime, DestroyTellsTheTreeTopDownThenFreesItBottomUp) {
  MessageLog log({WM_DESTROY, WM_NCDESTROY});
  HWND top = log.Create("top");
  HWND a = log.Create("a", WS_CHILD, top, 1);
  HWND a1 = log.Create("a1", WS_CHILD, a, 2);
  HWND b = log.Create("b", WS_CHILD, top, 3);
  ASSERT_TRUE(DestroyWindow(top));
  // WM_DESTROY goes to a parent before its children, so the whole tree still exists when each
  // window hears it. WM_NCDESTROY goes to children first, and the top window is the last to be
  // freed.
  EXPECT_TRUE(SameSequence({"top WM_DESTROY", "a WM_DESTROY", "a1 WM_DESTROY", "b WM_DESTROY", "a1 WM_NCDESTROY",
                            "a WM_NCDESTROY", "b WM_NCDESTROY", "top WM_NCDESTROY"},
                           log.Take()));
  for (HWND window : {top, a, a1, b}) EXPECT_FALSE(IsWindow(window));
  // The handle is stale by now, so a second destruction fails.
  EXPECT_FALSE(DestroyWindow(top));
}

TEST(WindowLifetime, AFreedHandleIsNeverHandedOutAgain) {
  MessageLog log({});
  HWND first = log.Create("first");
  DestroyWindow(first);
  // Created right after the first was freed, when a recycled handle would be most likely to turn
  // up.
  HWND second = log.Create("second");
  EXPECT_NE(first, second);
  EXPECT_FALSE(IsWindow(first));
  // A message to a stale handle answers 0, which is also the length of an empty text; the last
  // error tells the two apart.
  EXPECT_EQ(0, SendMessageA(first, WM_GETTEXTLENGTH, 0, 0));
  EXPECT_EQ(ERROR_INVALID_WINDOW_HANDLE, GetLastError());
  DestroyWindow(second);
}

// A class whose window refuses one of its creation messages.
UINT refusedMessage = 0;
// These are globals because a window procedure has no other way to reach the test's data before
// creation is finished. The test resets both before each window.
std::vector<std::string> refusedLog;
// The message is recorded before it is refused, so the refused one is part of the expected
// sequence.
LRESULT CALLBACK RefusingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE || message == WM_CREATE || message == WM_DESTROY || message == WM_NCDESTROY)
    refusedLog.push_back(message == WM_NCCREATE  ? "WM_NCCREATE"
                         : message == WM_CREATE  ? "WM_CREATE"
                         : message == WM_DESTROY ? "WM_DESTROY"
                                                 : "WM_NCDESTROY");
  // The two messages refuse differently: WM_NCCREATE with FALSE, WM_CREATE with -1. A 0 from
  // WM_CREATE would let creation go on.
  if (message == refusedMessage) return message == WM_CREATE ? -1 : FALSE;
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(WindowLifetime, RefusedCreationFreesTheWindowAndAnswersNull) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = RefusingProc;
  windowClass.lpszClassName = "RefusingWindow";
  RegisterClassA(&windowClass);
  struct Case {
    UINT refused;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {WM_NCCREATE, {"WM_NCCREATE", "WM_NCDESTROY"}},
      {WM_CREATE, {"WM_NCCREATE", "WM_CREATE", "WM_NCDESTROY"}},  // freed without WM_DESTROY
  };
  for (const Case& c : cases) {
    // Set before the call, as both creation messages arrive inside CreateWindowExA.
    refusedMessage = c.refused;
    refusedLog.clear();
    EXPECT_EQ(nullptr, CreateWindowExA(0, "RefusingWindow", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(SameSequence(c.expected, refusedLog)) << "refusing " << c.refused;
  }
}

TEST(WindowLifetime, CreationFailsForAnUnknownClassOrAChildWithoutParent) {
  EXPECT_EQ(nullptr, CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
  // The class exists here, so the failure is due to WS_CHILD without a parent.
  EXPECT_EQ(nullptr, CreateWindowExA(0, WC_STATICA, "", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
}

// The program's own class may take a built-in class's name, once. It keeps
// the built-in procedure here, so that later buttons are still buttons.
TEST(WindowLifetime, AClassOfTheProgramMayTakeABuiltInNameOnce) {
  WNDCLASSA own{};
  // Fills the record with the built-in class's procedure and settings, so only the owning module
  // has to be changed.
  ASSERT_TRUE(GetClassInfoA(nullptr, WC_BUTTONA, &own));
  // With the program's own module the class counts as the program's, which lets it stand beside
  // the built-in one of the same name.
  own.hInstance = GetModuleHandleA(nullptr);
  EXPECT_NE(0, RegisterClassA(&own));
  own.lpszClassName = "BUTTON";  // class names ignore letter case
  EXPECT_EQ(0, RegisterClassA(&own));
  EXPECT_EQ(ERROR_CLASS_ALREADY_EXISTS, GetLastError());
}

#ifndef _WIN32
// The layer's error for an unknown class (Win32 documents none; Wine answers
// ERROR_CLASS_DOES_NOT_EXIST).
TEST(WindowLifetime_layer, AnUnknownClassIsNotFound) {
  EXPECT_EQ(nullptr, CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(ERROR_CANNOT_FIND_WND_CLASS, GetLastError());
}
#endif

// A small tree with known places: top has three children, and inner sits in the first of them.
// Destroying top in TearDown frees the rest.
class WindowTreeTest : public testing::Test {
protected:
  void SetUp() override {
    top = log.Create("top", WS_OVERLAPPED, nullptr, 0, RECT{100, 50, 500, 350});
    first = log.Create("first", WS_CHILD, top, 11, RECT{10, 20, 110, 70});
    second = log.Create("second", WS_CHILD, top, 12);
    third = log.Create("third", WS_CHILD, top, 13);
    inner = log.Create("inner", WS_CHILD, first, 21, RECT{5, 6, 25, 16});
  }
  void TearDown() override { DestroyWindow(top); }

  // Walks the siblings from the top of the Z order to the bottom, so the result shows stacking
  // order as well as membership.
  std::vector<HWND> Children() {
    std::vector<HWND> children;
    for (HWND child = GetWindow(top, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
      children.push_back(child);
    return children;
  }

  MessageLog log{{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}};
  HWND top, first, second, third, inner;
};

TEST_F(WindowTreeTest, ChildrenKeepCreationOrderUntilMovedInZOrder) {
  EXPECT_EQ((std::vector<HWND>{first, second, third}), Children());
  EXPECT_EQ(first, GetWindow(third, GW_HWNDFIRST));
  EXPECT_EQ(third, GetWindow(first, GW_HWNDLAST));
  EXPECT_EQ(second, GetWindow(third, GW_HWNDPREV));
  EXPECT_EQ(nullptr, GetWindow(first, GW_HWNDPREV));
  // SWP_NOMOVE and SWP_NOSIZE make the four zeros meaningless; only the order changes.
  SetWindowPos(first, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ((std::vector<HWND>{second, third, first}), Children());
  // The second argument is the window to be placed behind, so first comes directly after second
  // and third drops to the end.
  SetWindowPos(first, second, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ((std::vector<HWND>{second, first, third}), Children());
  // SWP_NOZORDER wins over HWND_TOP: the order stays as it was.
  SetWindowPos(third, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ((std::vector<HWND>{second, first, third}), Children());
}

TEST_F(WindowTreeTest, ParentsIdsAndDialogItems) {
  EXPECT_EQ(top, GetParent(first));
  // A top-level window without an owner has no parent to answer.
  EXPECT_EQ(nullptr, GetParent(top));
  EXPECT_EQ(12, GetDlgCtrlID(second));
  EXPECT_EQ(third, GetDlgItem(top, 13));
  EXPECT_EQ(nullptr, GetDlgItem(top, 21));  // only direct children
  EXPECT_TRUE(IsChild(top, inner));
  EXPECT_FALSE(IsChild(inner, top));
  // A window does not count as its own child.
  EXPECT_FALSE(IsChild(top, top));
}

TEST_F(WindowTreeTest, RectanglesAreScreenBasedAndPointsMapBetweenWindows) {
  RECT rect;
  ASSERT_TRUE(GetWindowRect(inner, &rect));
  EXPECT_EQ(118, rect.left);  // 100 + 3 (the overlapped top's frame) + 10 + 5
  EXPECT_EQ(98, rect.top);    // 50 + 22 (frame and caption) + 20 + 6
  // The frame of inner adds nothing, as it has no border: 118 + 20 and 98 + 10.
  EXPECT_EQ(138, rect.right);
  EXPECT_EQ(108, rect.bottom);
  // Client rectangles start at 0, 0, so right and bottom are the size: 110 - 10 and 70 - 20.
  ASSERT_TRUE(GetClientRect(first, &rect));
  EXPECT_EQ(0, rect.left);
  EXPECT_EQ(100, rect.right);
  EXPECT_EQ(50, rect.bottom);
  // This is the screen place of inner's client corner, so it maps to 0, 0. The same point, now
  // zero, is then mapped out of first: 100 + 3 + 10 = 113 and 50 + 22 + 20 = 92.
  POINT point{118, 98};
  ScreenToClient(inner, &point);
  EXPECT_EQ(0, point.x);
  EXPECT_EQ(0, point.y);
  ClientToScreen(first, &point);
  EXPECT_EQ(113, point.x);
  EXPECT_EQ(92, point.y);
  // Between two windows only the steps inside top's client area count: 10 + 5 = 15 and 20 + 6 =
  // 26. The frame of top drops out.
  POINT points[2] = {{0, 0}, {1, 1}};
  MapWindowPoints(inner, top, points, 2);
  EXPECT_EQ(15, points[0].x);
  EXPECT_EQ(26, points[0].y);
  EXPECT_EQ(16, points[1].x);
  EXPECT_EQ(27, points[1].y);
}

// Frames, edges and captions take their width from the window; the client
// area is what is left (the default theme's metrics).
TEST(WindowFrame, TheClientAreaIsInsideTheFrameEdgesAndCaption) {
  struct Case {
    DWORD style;
    DWORD exStyle;
    RECT client;  // in window coordinates
  };
  // Borders and edges mostly add up: WS_BORDER takes 1, a client edge 2, a static edge 1, a dialog
  // or sizing frame 3. With a static edge, though, WS_DLGFRAME comes to 2 in all, not 4. A caption
  // adds 19 on top, hence 3 + 19 = 22. The last row has a sizing frame with border, 4, a client
  // edge, 2, and a caption: 6 at the sides and 4 + 19 + 2 = 25 on top.
  const Case cases[] = {
      {WS_CHILD, 0, {0, 0, 300, 200}},
      {WS_CHILD | WS_BORDER, 0, {1, 1, 299, 199}},
      {WS_CHILD, WS_EX_CLIENTEDGE, {2, 2, 298, 198}},
      {WS_CHILD | WS_BORDER, WS_EX_CLIENTEDGE, {3, 3, 297, 197}},
      {WS_CHILD, WS_EX_STATICEDGE | WS_EX_CLIENTEDGE, {3, 3, 297, 197}},
      {WS_CHILD | WS_BORDER, WS_EX_STATICEDGE, {2, 2, 298, 198}},
      {WS_CHILD | WS_DLGFRAME, WS_EX_STATICEDGE, {2, 2, 298, 198}},
      {WS_CHILD | WS_DLGFRAME, 0, {3, 3, 297, 197}},
      {WS_CHILD | WS_THICKFRAME, 0, {3, 3, 297, 197}},
      {WS_CHILD, WS_EX_DLGMODALFRAME, {3, 3, 297, 197}},
      {WS_CHILD | WS_CAPTION, 0, {3, 22, 297, 197}},
      {WS_POPUP | WS_THICKFRAME | WS_BORDER, 0, {4, 4, 296, 196}},
      {WS_POPUP | WS_OVERLAPPEDWINDOW, WS_EX_CLIENTEDGE, {6, 25, 294, 194}},
  };
  MessageLog log({});
  HWND parent = log.Create("parent", WS_VISIBLE, nullptr, 0, RECT{0, 0, 500, 400});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "style " << c.style << " ex " << c.exStyle);
    // Only the WS_CHILD rows get the parent; the popups are created without an owner.
    HWND window = CreateWindowExA(c.exStyle, WC_STATICA, "", c.style, 10, 20, 300, 200,
                                  (c.style & WS_CHILD) ? parent : nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    RECT frame, client;
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    // GetClientRect gives just a size. The place of the client area comes from mapping its corner
    // to the screen and subtracting the window's own corner.
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    EXPECT_EQ((std::vector<LONG>{c.client.left, c.client.top, c.client.right, c.client.bottom}),
              (std::vector<LONG>{origin.x - frame.left, origin.y - frame.top, origin.x - frame.left + client.right,
                                 origin.y - frame.top + client.bottom}));
    // The way back: a client area of this size, grown by the same styles, must give the full 300
    // by 200 again. Only sizes are compared, since the grown rectangle starts at negative
    // coordinates, not at the window's place.
    RECT adjusted = client;
    AdjustWindowRectEx(&adjusted, c.style, FALSE, c.exStyle);
    EXPECT_EQ(frame.right - frame.left, adjusted.right - adjusted.left);
    EXPECT_EQ(frame.bottom - frame.top, adjusted.bottom - adjusted.top);
    DestroyWindow(window);
  }
  DestroyWindow(parent);
}

// WM_SIZE tells the client area's size, WM_MOVE its place in the parent.
std::vector<std::string> placementLog;
// The procedure the static control had before it was replaced. The recording procedure passes
// every message on to it, so it has to be set before the window gets its next message.
WNDPROC staticProc = nullptr;
// WM_SIZE and WM_MOVE both pack two 16-bit numbers into lParam: width and height, or x and y.
LRESULT CALLBACK PlacementRecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZE || message == WM_MOVE)
    placementLog.push_back(std::string(message == WM_SIZE ? "size " : "move ") + std::to_string(LOWORD(lParam)) + " " +
                           std::to_string(HIWORD(lParam)));
  return CallWindowProcA(staticProc, window, message, wParam, lParam);
}

TEST(WindowFrame, SizeAndMoveTellTheClientArea) {
  MessageLog log({});
  HWND parent = log.Create("parent", WS_VISIBLE, nullptr, 0, RECT{0, 0, 500, 400});
  HWND window =
      CreateWindowExA(WS_EX_CLIENTEDGE, WC_STATICA, "", WS_CHILD, 10, 20, 300, 200, parent, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, window);
  // The procedure is replaced after creation, so the creation messages are not recorded.
  staticProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PlacementRecordingProc)));
  placementLog.clear();
  // The client edge takes 2 on each side: the client area starts at 5 + 2, 6 + 2 and measures 100
  // - 4 by 50 - 4.
  SetWindowPos(window, nullptr, 5, 6, 100, 50, SWP_NOZORDER);
  EXPECT_EQ((std::vector<std::string>{"move 7 8", "size 96 46"}), placementLog);
  placementLog.clear();
  // Changing the style bits alone leaves the client area as it was computed before, so its width
  // is still 96.
  SetWindowLongPtrA(window, GWL_EXSTYLE, 0);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(96, client.right);  // the frame changes when told
  const UINT frameChanged = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED;
  // SWP_FRAMECHANGED has the frame computed anew. The window stays put, yet its client area grows
  // to the full 100 by 50 and moves to 5, 6, so both messages are sent.
  SetWindowPos(window, nullptr, 0, 0, 0, 0, frameChanged);
  EXPECT_EQ((std::vector<std::string>{"move 5 6", "size 100 50"}), placementLog);
  placementLog.clear();
  // A frame computed anew with the same result, then a placement equal to the present one: neither
  // may send a message.
  SetWindowPos(window, nullptr, 0, 0, 0, 0, frameChanged);
  SetWindowPos(window, nullptr, 5, 6, 100, 50, SWP_NOZORDER);
  EXPECT_TRUE(placementLog.empty());  // the client area is where it was
  DestroyWindow(parent);
}

TEST_F(WindowTreeTest, SetWindowPosTellsTheWindowOfWhatChanged) {
  // Drops what creating the tree has logged.
  log.Take();
  SetWindowPos(second, nullptr, 1, 2, 30, 40, SWP_NOZORDER);
  EXPECT_TRUE(SameSequence(
      {"second WM_WINDOWPOSCHANGING", "second WM_WINDOWPOSCHANGED", "second WM_MOVE", "second WM_SIZE"}, log.Take()));
  // SWP_NOMOVE makes the window ignore the 0, 0, so no WM_MOVE may follow.
  SetWindowPos(second, nullptr, 0, 0, 50, 60, SWP_NOZORDER | SWP_NOMOVE);
  EXPECT_TRUE(
      SameSequence({"second WM_WINDOWPOSCHANGING", "second WM_WINDOWPOSCHANGED", "second WM_SIZE"}, log.Take()));
  MoveWindow(second, 7, 8, 9, 10, TRUE);
  log.Take();
  RECT rect;
  GetWindowRect(second, &rect);
  // From top's client corner at 103, 72: 103 + 7 = 110 and 72 + 8 = 80, then 9 wide and 10 high.
  EXPECT_EQ((std::vector<LONG>{110, 80, 119, 90}), (std::vector<LONG>{rect.left, rect.top, rect.right, rect.bottom}));
}

TEST(WindowText, GetWindowTextTruncatesToTheBuffer) {
  MessageLog log({});
  HWND window = log.Create("hello");
  struct Case {
    int size;
    int copied;
    const char* text;
  };
  // The size includes the terminating null and the answer does not: a buffer of 3 takes "he" and a
  // null and answers 2. A buffer of 1 has room for the null alone.
  for (const Case& c : {Case{1, 0, ""}, Case{3, 2, "he"}, Case{6, 5, "hello"}, Case{20, 5, "hello"}}) {
    char buffer[20];
    // Filled with x so that a missing null shows up as extra characters in the comparison.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(c.copied, GetWindowTextA(window, buffer, c.size)) << "buffer of " << c.size;
    EXPECT_STREQ(c.text, buffer) << "buffer of " << c.size;
  }
  EXPECT_EQ(5, GetWindowTextLengthA(window));
  // A null text clears the window's text.
  SetWindowTextA(window, nullptr);
  EXPECT_EQ(0, GetWindowTextLengthA(window));
  DestroyWindow(window);
}

TEST(WindowLongs, FieldsAndExtraBytesWithinTheirBounds) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  // Room for two values, at the offsets 0 and sizeof(LONG_PTR).
  windowClass.cbWndExtra = 2 * sizeof(LONG_PTR);
  windowClass.lpszClassName = "TwoExtraLongs";
  RegisterClassA(&windowClass);
  HWND window =
      CreateWindowExA(WS_EX_CLIENTEDGE, "TwoExtraLongs", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, window);
  // The setter answers the previous value, which is 0 in a new window; the same goes for the extra
  // bytes below.
  EXPECT_EQ(0, SetWindowLongPtrA(window, GWLP_USERDATA, 77));
  EXPECT_EQ(77, GetWindowLongPtrA(window, GWLP_USERDATA));
  EXPECT_EQ(static_cast<LONG_PTR>(WS_EX_CLIENTEDGE), GetWindowLongPtrA(window, GWL_EXSTYLE));
  EXPECT_EQ(reinterpret_cast<LONG_PTR>(DefWindowProcA), GetWindowLongPtrA(window, GWLP_WNDPROC));
  EXPECT_EQ(0, SetWindowLongPtrA(window, sizeof(LONG_PTR), -5));
  EXPECT_EQ(-5, GetWindowLongPtrA(window, sizeof(LONG_PTR)));
  // One byte further, the value would run past the end of the extra bytes: with 8-byte values, 9 +
  // 8 = 17 of 16. The 0 answered could be a stored value, so the last error has to be asked for.
  EXPECT_EQ(0, GetWindowLongPtrA(window, sizeof(LONG_PTR) + 1));
  EXPECT_EQ(ERROR_INVALID_INDEX, GetLastError());
  // A negative index names a fixed field, and -100 names none.
  EXPECT_EQ(0, SetWindowLongPtrA(window, -100, 1));
  EXPECT_EQ(ERROR_INVALID_INDEX, GetLastError());
  DestroyWindow(window);
}

TEST(WindowState, ShowAndEnableAnswerThePreviousStateAndTellOnlyChanges) {
  MessageLog log({WM_SHOWWINDOW, WM_ENABLE});
  HWND top = log.Create("top", WS_VISIBLE);
  HWND child = log.Create("child", WS_CHILD | WS_VISIBLE, top, 1);
  // Answers whether the window was visible before. Nothing changes here, so nothing is logged.
  EXPECT_TRUE(ShowWindow(child, SW_SHOW));
  // Only top hears of being hidden and shown again. The child keeps its own visible flag and gets
  // no message, though IsWindowVisible, which looks at the parents too, answers differently for
  // it.
  EXPECT_TRUE(ShowWindow(top, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(child));  // a hidden parent hides it
  EXPECT_FALSE(ShowWindow(top, SW_SHOWNORMAL));
  EXPECT_TRUE(IsWindowVisible(child));
  // EnableWindow answers whether the window was disabled before: FALSE the first time, TRUE the
  // second, when nothing changes and no WM_ENABLE is sent.
  EXPECT_FALSE(EnableWindow(child, FALSE));
  EXPECT_TRUE(EnableWindow(child, FALSE));
  EXPECT_FALSE(IsWindowEnabled(child));
  EXPECT_TRUE(EnableWindow(child, TRUE));
  EXPECT_TRUE(IsWindowEnabled(child));
  // Created visible, each is shown as it is created.
  EXPECT_TRUE(SameSequence({"top WM_SHOWWINDOW", "child WM_SHOWWINDOW", "top WM_SHOWWINDOW", "top WM_SHOWWINDOW",
                            "child WM_ENABLE", "child WM_ENABLE"},
                           log.Take()));
  DestroyWindow(top);
}

// A creation hook counts the logging windows it is told of (the system may
// make windows of its own meanwhile).
int hookedCreations = 0;
// Answering 0 lets the creation go on; a nonzero answer to HCBT_CREATEWND would prevent it.
LRESULT CALLBACK CountingHook(int code, WPARAM wParam, LPARAM) {
  char className[32] = "";
  if (code == HCBT_CREATEWND && GetClassNameA(reinterpret_cast<HWND>(wParam), className, sizeof className) > 0 &&
      std::string(className) == MessageLog::kClassName)
    ++hookedCreations;
  return 0;
}

// A creation hook that adds a border and makes the window a control parent.
DWORD exStyleAtNcCreate = 0;
// The hook is called before the window gets WM_NCCREATE, so the procedure below can see what
// became of its changes.
LRESULT CALLBACK RestylingHook(int code, WPARAM wParam, LPARAM) {
  if (code != HCBT_CREATEWND) return 0;
  HWND window = reinterpret_cast<HWND>(wParam);
  SetWindowLongPtrA(window, GWL_STYLE, GetWindowLongPtrA(window, GWL_STYLE) | WS_BORDER);
  SetWindowLongPtrA(window, GWL_EXSTYLE, GetWindowLongPtrA(window, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
  return 0;
}
LRESULT CALLBACK ExStyleRecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) exStyleAtNcCreate = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE));
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(WindowHooks, TheCreationHookChangesTheStyleButNotTheExtendedStyle) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = ExStyleRecordingProc;
  windowClass.lpszClassName = "ExStyleRecording";
  // Static, so that the class is registered once per process even if the test runs again; a second
  // registration of the name would fail.
  static const ATOM registered = RegisterClassA(&windowClass);
  ASSERT_NE(0, registered);
  HHOOK hook = SetWindowsHookExA(WH_CBT, RestylingHook, nullptr, GetCurrentThreadId());
  ASSERT_NE(nullptr, hook);
  // Starts as a value the test must not find, so it fails if the procedure never sees WM_NCCREATE.
  exStyleAtNcCreate = WS_EX_CONTROLPARENT;
  HWND window = CreateWindowExA(WS_EX_CLIENTEDGE, "ExStyleRecording", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                nullptr, nullptr);
  // Removed before the assertion, so that a failed creation does not leave the hook in place for
  // later tests.
  UnhookWindowsHookEx(hook);
  ASSERT_NE(nullptr, window);
  EXPECT_TRUE(GetWindowLongPtrA(window, GWL_STYLE) & WS_BORDER);
  // The added border stays, but WS_EX_CONTROLPARENT is already gone at WM_NCCREATE: the extended
  // style is again the one passed to CreateWindowExA.
  EXPECT_EQ(static_cast<DWORD>(WS_EX_CLIENTEDGE), exStyleAtNcCreate);
  EXPECT_EQ(WS_EX_CLIENTEDGE, GetWindowLongPtrA(window, GWL_EXSTYLE));
  DestroyWindow(window);
}

// With the address flag the second argument is not a name but an address inside the module looked
// for. The reference count is left alone, so the handle needs no release. It stays null if no
// module is found.
HMODULE ModuleOf(HOOKPROC proc) {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<const char*>(proc), &module);
  return module;
}

TEST(WindowHooks, ACreationHookIsForTheCallingThreadOrNeedsItsModule) {
  struct Case {
    const char* what;
    HINSTANCE module;
    DWORD threadId;
    DWORD error;  // 0: the hook is set
  };
  // Thread 0 stands for every thread, and such a hook needs the module that holds its procedure. A
  // hook for the calling thread does without one.
  const Case cases[] = {
      {"the calling thread", nullptr, GetCurrentThreadId(), 0},
      {"every thread, with the module", ModuleOf(CountingHook), 0, 0},
      {"every thread, without a module", nullptr, 0, ERROR_HOOK_NEEDS_HMOD},
  };
  MessageLog log({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A successful call need not reset the last error, so it is cleared here for the comparison
    // with 0.
    SetLastError(0);
    hookedCreations = 0;
    HHOOK hook = SetWindowsHookExA(WH_CBT, CountingHook, c.module, c.threadId);
    EXPECT_EQ(c.error, GetLastError());
    EXPECT_EQ(c.error == 0, hook != nullptr);
    // One logging window is created and freed at once. The hook must count it exactly once, or not
    // at all where it was refused.
    DestroyWindow(log.Create("w"));
    EXPECT_EQ(c.error == 0 ? 1 : 0, hookedCreations);
    // A hook left in place would go on counting in the next case.
    if (hook) {
      EXPECT_TRUE(UnhookWindowsHookEx(hook));
    }
  }
}

#ifndef _WIN32
// The layer's windows live on one thread: a hook for any other is refused.
// Windows hooks another thread of the process.
TEST(WindowHooks_layer, AHookForAnotherThreadIsRefused) {
  SetLastError(0);
  // Adding 4 just makes an id that differs from the calling thread's.
  EXPECT_EQ(nullptr, SetWindowsHookExA(WH_CBT, CountingHook, nullptr, GetCurrentThreadId() + 4));
  EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
}
#endif

}  // namespace
