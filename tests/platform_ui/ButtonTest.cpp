// Check boxes: BM_CLICK as a mouse click, the toggle before BN_CLICKED, and
// BM_SETCHECK limits.
#include <gtest/gtest.h>

#include "MessageLog.h"

namespace {

// The check state the parent sees while it handles BN_CLICKED.
std::vector<LRESULT> checksSeen;
// The button's handle comes in lParam, and its state is asked for while the notification is still
// being handled. The recorded value therefore tells whether the box toggled before or after it
// notified.
LRESULT CALLBACK RecordingParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
    checksSeen.push_back(SendMessageA(reinterpret_cast<HWND>(lParam), BM_GETCHECK, 0, 0));
  return DefWindowProcA(window, message, wParam, lParam);
}

class ButtonTest : public testing::Test {
protected:
  void SetUp() override {
    WNDCLASSA windowClass{};
    // A window class stays registered after a test ends, and registering the same name again would
    // fail, so only the first test to run registers it.
    if (!GetClassInfoA(nullptr, "CheckParent", &windowClass)) {
      windowClass.lpfnWndProc = RecordingParentProc;
      windowClass.lpszClassName = "CheckParent";
      RegisterClassA(&windowClass);
    }
    parent = CreateWindowExA(0, "CheckParent", "", WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    // The record is a global shared by all the tests, so each one starts by emptying it.
    checksSeen.clear();
  }
  // Destroying the parent destroys its children too, so a test may leave its buttons behind.
  void TearDown() override { DestroyWindow(parent); }

  // For a child window the menu argument carries the control's identifier, here 1004.
  HWND Button(DWORD style) {
    return CreateWindowExA(0, WC_BUTTONA, "Use", WS_CHILD | WS_VISIBLE | style, 0, 0, 80, 10, parent,
                           reinterpret_cast<HMENU>(1004), nullptr, nullptr);
  }

  HWND parent;
};

TEST_F(ButtonTest, AClickPressesTakesTheFocusReleasesAndNotifies) {
  MessageLog log({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_SETFOCUS, WM_COMMAND});
  // The parent comes from the log and not from the fixture, so that the messages of box and parent
  // end up in one sequence.
  HWND top = log.Create("dialog", WS_VISIBLE);
  HWND check = CreateWindowExA(0, WC_BUTTONA, "Use", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 0, 80, 10, top,
                               reinterpret_cast<HMENU>(1004), nullptr, nullptr);
  log.Watch(check, "check");
  // Discards what was logged while the windows were made, so the comparison starts with the click.
  log.Take();
  SendMessageA(check, BM_CLICK, 0, 0);
  // The focus moves during the press, before the release, and the parent is notified only after
  // the release.
  EXPECT_TRUE(SameSequence(
      {"check WM_LBUTTONDOWN", "check WM_SETFOCUS", "check WM_LBUTTONUP", "dialog WM_COMMAND 1004 BN_CLICKED"},
      log.Take()));
  SetFocus(nullptr);
  DestroyWindow(top);
}

TEST_F(ButtonTest, AutomaticBoxesToggleBeforeTheParentHearsTheClick) {
  struct Case {
    DWORD style;
    std::vector<LRESULT> seen;  // at each of three clicks
  };
  // Three clicks take the three-state box once round: checked, indeterminate, unchecked. The
  // two-state box is back at checked on the third. BS_CHECKBOX notifies but leaves the toggling to
  // its parent, so it stays unchecked.
  const Case cases[] = {
      {BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED, BST_CHECKED}},
      {BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
      {BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
  };
  for (const Case& c : cases) {
    checksSeen.clear();
    HWND button = Button(c.style);
    for (int i = 0; i < 3; ++i) SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_EQ(c.seen, checksSeen) << "style " << c.style;
    DestroyWindow(button);
  }
}

#ifndef _WIN32
// The layer's choice: BM_CLICK on a disabled box does nothing, as a disabled
// window takes no mouse input. Win32 documents nothing for it; Wine's box
// hears the click and toggles.
using ButtonTest_layer = ButtonTest;
// A click that is ignored must leave no trace: no notification, no change of state and no focus.
TEST_F(ButtonTest_layer, ADisabledBoxCannotBeClicked) {
  HWND button = Button(BS_AUTOCHECKBOX | WS_DISABLED);
  SendMessageA(button, BM_CLICK, 0, 0);
  EXPECT_TRUE(checksSeen.empty());
  EXPECT_EQ(BST_UNCHECKED, SendMessageA(button, BM_GETCHECK, 0, 0));
  EXPECT_NE(button, GetFocus());
}
#endif

// A release counts as a click only after a press on the same button, so this one neither toggles
// the box nor notifies the parent.
TEST_F(ButtonTest, ReleaseWithoutPressIsNoClick) {
  HWND button = Button(BS_AUTOCHECKBOX);
  SendMessageA(button, WM_LBUTTONUP, 0, 0);
  EXPECT_TRUE(checksSeen.empty());
  EXPECT_EQ(BST_UNCHECKED, SendMessageA(button, BM_GETCHECK, 0, 0));
}

TEST_F(ButtonTest, SetCheckKeepsToTheStatesTheButtonHas) {
  struct Case {
    DWORD style;
    WPARAM set;
    LRESULT got;
  };
  // A two-state box takes the indeterminate state as checked, and a push button has no check
  // state, so it stays unchecked whatever is set.
  const Case cases[] = {
      {BS_AUTOCHECKBOX, BST_CHECKED, BST_CHECKED},
      {BS_AUTOCHECKBOX, BST_INDETERMINATE, BST_CHECKED},
      {BS_AUTO3STATE, BST_INDETERMINATE, BST_INDETERMINATE},
      {BS_PUSHBUTTON, BST_CHECKED, BST_UNCHECKED},
  };
  for (const Case& c : cases) {
    HWND button = Button(c.style);
    SendMessageA(button, BM_SETCHECK, c.set, 0);
    EXPECT_EQ(c.got, SendMessageA(button, BM_GETCHECK, 0, 0)) << "style " << c.style << " set " << c.set;
    EXPECT_TRUE(checksSeen.empty());  // setting is no click
    DestroyWindow(button);
  }
}

}  // namespace
