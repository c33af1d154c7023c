// The window tree as dump prints it, and how click and type find a control.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "oruhost/host/WindowTree.h"
#include "commctrl.h"

namespace {

using testing::ElementsAre;

// Each test builds a small form in the fixture's constructor, then checks either the text lines
// DumpWindowTree gives for it or the window FindControl picks by id. The children are created in a
// fixed order and the dump lists them in that order, so adding or moving a Child call changes the
// expected lines. The caption below goes in as code page 932 bytes: a dump with false as its
// second argument gives it in UTF-8, one with true gives the bytes unchanged.
const char kUseText932[] = "Wisp\x82\xF0\x8E\x67\x97\x70\x82\xB7\x82\xE9";  // Wispを使用する
const char kFormClass[] = "WindowTreeTestForm";

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// For a WS_CHILD window the menu parameter carries the control id, hence the cast. The window
// starts 10 by 10 at its parent's origin.
HWND Child(HWND parent, const char* className, int id, DWORD style, const char* text = "") {
  return CreateWindowExA(0, className, text, WS_CHILD | style, 0, 0, 10, 10, parent,
                         reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
}

// A form without a frame, with a check box, a hidden placeholder, a page with
// an edit and its up-down control (16 wide whatever it is created with), and a
// later, disabled edit with the same id.
class WindowTreeTest : public testing::Test {
protected:
  WindowTreeTest() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = FormProc;
    windowClass.lpszClassName = kFormClass;
    RegisterClassA(&windowClass);
    form =
        CreateWindowExA(0, kFormClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    HWND check = Child(form, WC_BUTTONA, 1004, WS_VISIBLE | BS_AUTOCHECKBOX, kUseText932);
    SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
    Child(form, WC_STATICA, 1015, SS_BLACKFRAME);
    HWND page = Child(form, kFormClass, 7, WS_VISIBLE);
    MoveWindow(page, 20, 30, 60, 40, FALSE);
    nestedEdit = Child(page, WC_EDITA, 1009, WS_VISIBLE);
    MoveWindow(nestedEdit, 5, 6, 30, 14, FALSE);
    HWND upDown = Child(page, UPDOWN_CLASSA, 1010, WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT);
    SendMessageA(upDown, UDM_SETRANGE32, 23, 247);
    const UDACCEL accels[] = {{0, 1}, {2, 8}};
    SendMessageA(upDown, UDM_SETACCEL, 2, reinterpret_cast<LPARAM>(accels));
    SendMessageA(upDown, UDM_SETPOS32, 0, 185);
    Child(form, WC_EDITA, 1009, WS_VISIBLE | WS_DISABLED, "later");
  }
  ~WindowTreeTest() override {
    SetFocus(nullptr);
    DestroyWindow(form);
  }

  HWND form = nullptr;
  HWND nestedEdit = nullptr;
};

// Rectangles in pixels relative to the form, whatever the nesting.
TEST_F(WindowTreeTest, DumpShowsEveryWindowIndentedByLevel) {
  SetFocus(nestedEdit);
  EXPECT_THAT(
      DumpWindowTree(form, false),
      ElementsAre(std::string("0 ") + kFormClass + " \"\" rect=0,0,100,100",
                  "  1004 Button \"Wispを使用する\" checked rect=0,0,10,10", "  1015 Static \"\" hidden rect=0,0,10,10",
                  std::string("  7 ") + kFormClass + " \"\" rect=20,30,60,40",
                  "    1009 Edit \"185\" focus rect=25,36,30,14",
                  "    1010 msctls_updown32 \"\" range=23..247 pos=185 base=10 accel=0:1,2:8 rect=20,30,16,10",
                  "  1009 Edit \"later\" disabled rect=0,0,10,10"));
  EXPECT_EQ(DumpWindowTree(form, true)[1], std::string("  1004 Button \"") + kUseText932 + "\" checked rect=0,0,10,10");
}

TEST_F(WindowTreeTest, AClosedWindowHasNoTree) {
  DestroyWindow(form);
  EXPECT_TRUE(DumpWindowTree(form, false).empty());
  // Keeps the destructor from passing the destroyed handle to DestroyWindow again.
  form = nullptr;
}

TEST_F(WindowTreeTest, ControlsAreFoundDepthFirst) {
  // Two edits have id 1009. The page is searched with its children before the form's later child,
  // so the nested one wins; a search level by level would return the other.
  EXPECT_EQ(FindControl(form, 1009), nestedEdit);
  // The class comparison ignores case: the dump prints this class in lower case.
  EXPECT_TRUE(IsWindowClass(FindControl(form, 1010), "MSCTLS_UPDOWN32"));
  EXPECT_EQ(FindControl(form, 4242), nullptr);
}

}  // namespace
