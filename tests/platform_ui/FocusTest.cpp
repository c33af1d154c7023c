// Keyboard focus: the order of WM_KILLFOCUS and WM_SETFOCUS, an edit box's
// EN_KILLFOCUS, and the focus leaving windows that are hidden, disabled or
// destroyed; activation, the dialog tab order and its groups.
#include <gtest/gtest.h>

#include <map>

#include "MessageLog.h"
#include "TemplateBuilder.h"
#include "dialogfromtemplate.h"

namespace {

class FocusTest : public testing::Test {
protected:
  void SetUp() override {
    top = log.Create("top", WS_VISIBLE);
    panel = log.Create("panel", WS_CHILD | WS_VISIBLE, top, 1);
    edit = CreateWindowExA(0, WC_EDITA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 50, 14, panel,
                           reinterpret_cast<HMENU>(1005), nullptr, nullptr);
    log.Watch(edit, "edit");
    other = log.Create("other", WS_CHILD | WS_VISIBLE, top, 2);
    log.Take();  // shown as it was made, top is active and has the focus
  }
  void TearDown() override {
    SetFocus(nullptr);
    DestroyWindow(top);
  }

  MessageLog log{{WM_SETFOCUS, WM_KILLFOCUS, WM_COMMAND, WM_DESTROY}};
  HWND top, panel, edit, other;
};

TEST_F(FocusTest, TheOldWindowLosesTheFocusBeforeTheNewOneGetsIt) {
  SetFocus(edit);
  EXPECT_EQ(edit, GetFocus());
  EXPECT_EQ(edit, SetFocus(other));
  EXPECT_EQ(other, GetFocus());
  EXPECT_TRUE(SameSequence({"top WM_KILLFOCUS", "edit WM_SETFOCUS", "panel WM_COMMAND 1005 EN_SETFOCUS",
                            "edit WM_KILLFOCUS", "panel WM_COMMAND 1005 EN_KILLFOCUS", "other WM_SETFOCUS"},
                           log.Take()));
  SetFocus(other);
  EXPECT_TRUE(log.Take().empty());  // no change, no messages
}

// Measured under Wine: hiding moves the focus only off the window that has it
// itself; a control inside a hidden window keeps it, and SWP_HIDEWINDOW keeps it.
TEST_F(FocusTest, TheFocusLeavesAWindowThatIsHiddenDisabledOrDestroyed) {
  struct Case {
    const char* action;
    void (*act)(HWND panel, HWND edit);
    const char* focus;  // top, panel, edit or none
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"hide the edit",
       [](HWND, HWND e) { ShowWindow(e, SW_HIDE); },
       "panel",
       {"edit WM_KILLFOCUS", "panel WM_COMMAND 1005 EN_KILLFOCUS", "panel WM_SETFOCUS"}},
      {"hide the panel", [](HWND p, HWND) { ShowWindow(p, SW_HIDE); }, "edit", {}},
      {"hide the panel and show it again",
       [](HWND p, HWND) {
         ShowWindow(p, SW_HIDE);
         ShowWindow(p, SW_SHOW);
       },
       "edit",
       {}},
      {"hide the edit by SetWindowPos",
       [](HWND, HWND e) {
         SetWindowPos(e, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
       },
       "edit",
       {}},
      {"disable the edit",
       [](HWND, HWND e) { EnableWindow(e, FALSE); },
       "none",
       {"edit WM_KILLFOCUS", "panel WM_COMMAND 1005 EN_KILLFOCUS"}},
      {"destroy the edit",
       [](HWND, HWND e) { DestroyWindow(e); },
       "panel",
       {"edit WM_KILLFOCUS", "panel WM_COMMAND 1005 EN_KILLFOCUS", "panel WM_SETFOCUS", "edit WM_DESTROY"}},
      // The focus inside a destroyed window goes with it, unheard.
      {"destroy the panel", [](HWND p, HWND) { DestroyWindow(p); }, "none", {"panel WM_DESTROY", "edit WM_DESTROY"}},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    SetFocus(edit);
    log.Take();
    c.act(panel, edit);
    EXPECT_TRUE(SameSequence(c.expected, log.Take())) << c.action;
    const std::string focus = c.focus;
    EXPECT_EQ(focus == "top"     ? top
              : focus == "panel" ? panel
              : focus == "edit"  ? edit
                                 : nullptr,
              GetFocus())
        << c.action;
  }
}

// Measured under Wine: null answered, the focus and the messages unchanged.
TEST_F(FocusTest, ADisabledWindowOrOneInsideADisabledWindowIsRefusedTheFocus) {
  // The first round disables the edit box itself, the second only its parent.
  for (HWND disabled : {edit, panel}) {
    SetFocus(other);
    log.Take();
    EnableWindow(disabled, FALSE);
    // Null could also mean that no window had the focus before, so the next line checks that it
    // stayed where it was.
    EXPECT_EQ(nullptr, SetFocus(edit));
    EXPECT_EQ(other, GetFocus());
    EXPECT_TRUE(log.Take().empty());
    EnableWindow(disabled, TRUE);
  }
  // With both windows enabled again the same call succeeds, so the refusals came from the disabled
  // state.
  EXPECT_EQ(other, SetFocus(edit));
  EXPECT_EQ(edit, GetFocus());
}

TEST_F(FocusTest, DestroyingTheTopLevelWindowLeavesNoFocus) {
  SetFocus(edit);
  DestroyWindow(top);
  EXPECT_EQ(nullptr, GetFocus());
  SetUp();  // for TearDown
}

TEST(Activation, TheOldWindowIsDeactivatedThenTheNewOneTakesTheFocus) {
  MessageLog log({WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS});
  HWND first = log.Create("first");
  HWND second = log.Create("second");
  SetActiveWindow(first);
  EXPECT_EQ(first, SetActiveWindow(second));
  EXPECT_EQ(second, GetActiveWindow());
  EXPECT_EQ(second, GetFocus());
  // Both activation messages come before the focus moves: the first window still has the focus
  // when the second is told it is active.
  EXPECT_TRUE(SameSequence({"first WM_ACTIVATE WA_ACTIVE", "first WM_SETFOCUS", "first WM_ACTIVATE WA_INACTIVE",
                            "second WM_ACTIVATE WA_ACTIVE", "first WM_KILLFOCUS", "second WM_SETFOCUS"},
                           log.Take()));
  DestroyWindow(second);
  // The first window is not activated in place of the destroyed one.
  EXPECT_EQ(nullptr, GetActiveWindow());
  DestroyWindow(first);
}

// The focus given to a control of an inactive window activates that window
// first, which takes the focus itself and hands it on.
TEST(Activation, TheFocusActivatesItsTopLevelWindowFirst) {
  MessageLog log({WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS});
  HWND top = log.Create("top");
  HWND child = log.Create("child", WS_CHILD | WS_VISIBLE, top, 1);
  log.Take();
  SetFocus(child);
  EXPECT_EQ(top, GetActiveWindow());
  EXPECT_TRUE(SameSequence({"top WM_ACTIVATE WA_ACTIVE", "top WM_SETFOCUS", "top WM_KILLFOCUS", "child WM_SETFOCUS"},
                           log.Take()));
  SetActiveWindow(top);
  EXPECT_EQ(child, GetFocus());
  EXPECT_TRUE(log.Take().empty()) << "active already";
  SetFocus(nullptr);
  SetActiveWindow(nullptr);
  DestroyWindow(top);
}

// SW_SHOW and SW_SHOWNORMAL activate a top-level window; the NA and
// NOACTIVATE commands and child windows do not.
TEST(Activation, ShowingATopLevelWindowActivatesIt) {
  struct Case {
    int command;
    bool child;
    std::vector<std::string> expected;
  };
  const std::vector<std::string> activated = {"window WM_SHOWWINDOW", "window WM_ACTIVATE WA_ACTIVE",
                                              "window WM_SETFOCUS"};
  const Case cases[] = {
      {SW_SHOW, false, activated},
      {SW_SHOWNORMAL, false, activated},
      {SW_SHOWNA, false, {"window WM_SHOWWINDOW"}},
      {SW_SHOWNOACTIVATE, false, {"window WM_SHOWWINDOW"}},
      {SW_SHOW, true, {"window WM_SHOWWINDOW"}},
  };
  MessageLog log({WM_SHOWWINDOW, WM_ACTIVATE, WM_SETFOCUS});
  HWND top = log.Create("top");
  for (const Case& c : cases) {
    HWND window = log.Create("window", c.child ? WS_CHILD : WS_OVERLAPPED, c.child ? top : nullptr, c.child ? 1 : 0);
    log.Take();
    ShowWindow(window, c.command);
    EXPECT_TRUE(SameSequence(c.expected, log.Take())) << "command " << c.command << (c.child ? ", child" : "");
    EXPECT_EQ(c.expected.size() > 1 ? window : nullptr, GetActiveWindow()) << "command " << c.command;
    DestroyWindow(window);
  }
  DestroyWindow(top);
}

// A dialog remembers its control when it is deactivated and gives it the
// focus back when it is activated again.
TEST(Activation, ADialogGivesTheFocusBackToItsControlWhenActivated) {
  std::vector<BYTE> bytes =
      TemplateBuilder(WS_POPUP, 0, 0, 200, 100, u"")
          .Add({BS_AUTOCHECKBOX | WS_VISIBLE | WS_TABSTOP, 5, 5, 80, 10, 1, 0x0080, u"", u"A", {}})
          .Add({BS_AUTOCHECKBOX | WS_VISIBLE | WS_TABSTOP, 5, 20, 80, 10, 2, 0x0080, u"", u"B", {}})
          .Build();
  MessageLog log({WM_ACTIVATE, WM_SETFOCUS});
  HWND other = log.Create("other");
  HWND dialog = CreateDialogFromTemplate(nullptr, bytes.data(), bytes.size(), nullptr, nullptr, 0);
  ASSERT_NE(nullptr, dialog);
  log.Watch(dialog, "dialog");
  log.Watch(GetDlgItem(dialog, 2), "B");
  ShowWindow(dialog, SW_SHOW);
  SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, 2)), TRUE);
  SetActiveWindow(other);
  log.Take();
  SetActiveWindow(dialog);
  EXPECT_EQ(GetDlgItem(dialog, 2), GetFocus());
  EXPECT_TRUE(
      SameSequence({"other WM_ACTIVATE WA_INACTIVE", "dialog WM_ACTIVATE WA_ACTIVE", "B WM_SETFOCUS"}, log.Take()));
  DestroyWindow(dialog);
  DestroyWindow(other);
}

TEST(TabOrder, NextTabItemSkipsWhatCannotTakeTheFocusAndWraps) {
  // No messages are logged; the log serves only to create windows.
  MessageLog log({});
  HWND dialog = log.Create("dialog", WS_VISIBLE);
  HWND a = log.Create("a", WS_CHILD | WS_VISIBLE | WS_TABSTOP, dialog, 1);
  // The three windows between a and b each miss one condition: this one has no WS_TABSTOP, the
  // next is disabled, the last is not visible.
  log.Create("label", WS_CHILD | WS_VISIBLE, dialog, 2);
  log.Create("disabled", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED, dialog, 3);
  log.Create("hidden", WS_CHILD | WS_TABSTOP, dialog, 4);
  HWND b = log.Create("b", WS_CHILD | WS_VISIBLE | WS_TABSTOP, dialog, 5);
  // Null starts before the first control. After b the search wraps to a, and backwards from a it
  // wraps to b.
  EXPECT_EQ(a, GetNextDlgTabItem(dialog, nullptr, FALSE));
  EXPECT_EQ(b, GetNextDlgTabItem(dialog, a, FALSE));
  EXPECT_EQ(a, GetNextDlgTabItem(dialog, b, FALSE));
  EXPECT_EQ(b, GetNextDlgTabItem(dialog, a, TRUE));
  DestroyWindow(dialog);
}

// Groups: a WS_GROUP control and the ones after it up to the next, wrapping
// past the end; a control parent's controls take its place. The dialog holds
// a, b, c (group), d, hidden e, and a control parent with f, g (group), h:
// the groups are c d e f and g h a b.
TEST(GroupOrder, NextGroupItemWrapsWithinTheGroupAndEntersControlParents) {
  MessageLog log({});
  HWND dialog = log.Create("dialog", WS_VISIBLE);
  std::map<char, HWND> controls;
  auto add = [&](char name, DWORD style, HWND parent) {
    controls[name] = log.Create(std::string(1, name), WS_CHILD | style, parent, name);
  };
  add('a', WS_VISIBLE, dialog);
  add('b', WS_VISIBLE, dialog);
  add('c', WS_VISIBLE | WS_GROUP, dialog);
  add('d', WS_VISIBLE, dialog);
  add('e', 0, dialog);
  HWND container = CreateWindowExA(WS_EX_CONTROLPARENT, WC_DIALOG, "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, dialog,
                                   nullptr, nullptr, nullptr);
  add('f', WS_VISIBLE, container);
  add('g', WS_VISIBLE | WS_GROUP, container);
  add('h', WS_VISIBLE, container);
  struct Case {
    char from;
    BOOL previous;
    char to;
  };
  const Case cases[] = {
      {'a', FALSE, 'b'}, {'a', TRUE, 'h'},  {'b', FALSE, 'g'}, {'g', TRUE, 'b'},  {'h', FALSE, 'a'},
      {'c', TRUE, 'f'},  {'d', FALSE, 'f'}, {'f', FALSE, 'c'}, {'c', FALSE, 'd'},
  };
  for (const Case& c : cases) {
    HWND next = GetNextDlgGroupItem(dialog, controls[c.from], c.previous);
    EXPECT_EQ(c.to, GetDlgCtrlID(next)) << "from " << c.from << (c.previous ? " back" : " on");
  }
  EnableWindow(controls['d'], FALSE);
  EnableWindow(controls['f'], FALSE);
  EXPECT_EQ(controls['c'], GetNextDlgGroupItem(dialog, controls['c'], FALSE)) << "nothing else reachable";
  DestroyWindow(dialog);
}

}  // namespace
