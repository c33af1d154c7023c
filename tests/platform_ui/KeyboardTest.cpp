// Keyboard input through the message queue and the dialog manager: Tab and
// Shift+Tab into nested control parents, the focus a dialog gives back,
// the default focus, typing into an edit box and the space bar.
#include <gtest/gtest.h>

#include "MessageLog.h"
#include "TemplateBuilder.h"
#include "commctrl.h"
#include "dialogfromtemplate.h"

namespace {

// A user's key: posted to the focus and taken from the queue, as a
// message loop does, with the dialog manager seeing it first.
void Pump(HWND dialog) {
  MSG message;
  // Null takes messages for every window of the thread. The loop runs until the queue is empty, so
  // it also handles the characters that TranslateMessage adds on the way.
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    // A message the dialog manager has handled must not be dispatched again.
    if (!IsDialogMessageA(dialog, &message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
}

// A posted key changes no key state: Shift is held through the thread's.
void HoldShift(bool down) {
  BYTE state[256];
  // Reads the whole table first, so that writing it back changes Shift alone.
  ASSERT_TRUE(GetKeyboardState(state));
  state[VK_SHIFT] = down ? 0x80 : 0;
  ASSERT_TRUE(SetKeyboardState(state));
}

// The key goes down and is fully handled before it comes up. The focus is asked for twice because
// a key such as Tab moves it, and the release then goes to the new window. Shift is let go at the
// end, so it cannot affect the next key.
void Press(HWND dialog, WPARAM key, bool shift = false) {
  HoldShift(shift);
  PostMessageA(GetFocus(), WM_KEYDOWN, key, 0);
  Pump(dialog);
  PostMessageA(GetFocus(), WM_KEYUP, key, 0);
  Pump(dialog);
  HoldShift(false);
}

// Posts the characters themselves, so the key state plays no part. The focus is asked for anew for
// each character.
void Type(HWND dialog, const std::string& text) {
  for (char character : text) {
    PostMessageA(GetFocus(), WM_CHAR, static_cast<unsigned char>(character), 0);
    Pump(dialog);
  }
}

std::string TextOf(HWND window) {
  char text[64] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::vector<BYTE> FormTemplate(DWORD style = WS_CHILD | WS_VISIBLE) {
  return TemplateBuilder(style, 0, 0, 300, 200, u"")
      .Add({BS_AUTOCHECKBOX | WS_VISIBLE | WS_TABSTOP, 14, 7, 81, 10, 1004, 0x0080, u"", u"Use", {}})
      .Build();
}

std::vector<BYTE> PageTemplate() {
  return TemplateBuilder(WS_CHILD | WS_VISIBLE | DS_CONTROL, 0, 20, 235, 156, u"")
      .Add({SS_LEFT | WS_VISIBLE | WS_GROUP, 6, 10, 89, 8, 0xFFFFFFFF, 0x0082, u"", u"Label", {}})
      .Add({ES_NUMBER | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 105, 6, 101, 14, 1005, 0x0081, u"", u"", {}})
      .Add({UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | WS_VISIBLE,
            211,
            8,
            10,
            14,
            1006,
            0,
            u"msctls_updown32",
            u"",
            {}})
      .Add({ES_NUMBER | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 105, 27, 101, 14, 1007, 0x0081, u"", u"", {}})
      .Add(
          {ES_NUMBER | WS_TABSTOP | WS_BORDER | WS_DISABLED | WS_VISIBLE, 105, 50, 101, 14, 1009, 0x0081, u"", u"", {}})
      .Build();
}

// A form as the plug-in's: a check box, then a sheet (a control parent and
// a tab stop itself) holding a tab control and a nested page.
class KeyboardTest : public testing::Test {
protected:
  void SetUp() override {
    top = log.Create("top", WS_VISIBLE, nullptr, 0, RECT{0, 0, 800, 600});
    std::vector<BYTE> form = FormTemplate();
    dialog = CreateDialogFromTemplate(nullptr, form.data(), form.size(), top, nullptr, 0);
    sheet = CreateWindowExA(WS_EX_CONTROLPARENT, WC_DIALOG, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 40, 60, 400, 300,
                            dialog, nullptr, nullptr, nullptr);
    tab = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 400, 300, sheet,
                          reinterpret_cast<HMENU>(12320), nullptr, nullptr);
    std::vector<BYTE> pageBytes = PageTemplate();
    page = CreateDialogFromTemplate(nullptr, pageBytes.data(), pageBytes.size(), sheet, nullptr, 0);
    ASSERT_NE(nullptr, page);
  }
  void TearDown() override {
    SetFocus(nullptr);
    DestroyWindow(top);
  }

  // The focus after each press of the key, by control id.
  std::vector<int> FocusAfterPresses(WPARAM key, bool shift, int presses) {
    std::vector<int> ids;
    for (int i = 0; i < presses; ++i) {
      Press(dialog, key, shift);
      ids.push_back(GetDlgCtrlID(GetFocus()));
    }
    return ids;
  }

  MessageLog log{{WM_NOTIFY, WM_VSCROLL}};
  HWND top = nullptr, dialog = nullptr, sheet = nullptr, tab = nullptr, page = nullptr;
};

TEST_F(KeyboardTest, TabEntersControlParentsAndWraps) {
  struct Case {
    const char* name;
    bool shift;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"Tab", false, {12320, 1005, 1007, 1004, 12320}},
      {"Shift+Tab", true, {1007, 1005, 12320, 1004, 1007}},
  };
  for (const Case& c : cases) {
    SetFocus(GetDlgItem(dialog, 1004));
    EXPECT_EQ(c.expected, FocusAfterPresses(VK_TAB, c.shift, 5)) << c.name;
  }
}

#ifndef _WIN32
// The layer's choice for a focus inside a child that is no control parent:
// Tab goes on from that child in the dialog's order, so the sheet is one stop
// and the page's boxes cannot be reached. Win32 leaves where the search
// starts open; Wine goes on among the focus's siblings, into the page.
using KeyboardTest_layer = KeyboardTest;
TEST_F(KeyboardTest_layer, WithoutControlParentTheSheetIsOneStop) {
  SetWindowLongPtrA(sheet, GWL_EXSTYLE, 0);
  SetFocus(GetDlgItem(dialog, 1004));
  EXPECT_EQ((std::vector<int>{12320, 1004, 12320}), FocusAfterPresses(VK_TAB, false, 3));
}
#endif

TEST_F(KeyboardTest, ADisabledControlParentIsSkipped) {
  // Disabling the sheet takes everything in it out of the order, so Tab wraps back to the only
  // stop left.
  EnableWindow(sheet, FALSE);
  SetFocus(GetDlgItem(dialog, 1004));
  Press(dialog, VK_TAB);
  EXPECT_EQ(GetDlgItem(dialog, 1004), GetFocus());
}

TEST_F(KeyboardTest, TabbingIntoAnEditSelectsItsText) {
  HWND edit = GetDlgItem(page, 1007);
  SetWindowTextA(edit, "247");
  SetFocus(GetDlgItem(page, 1005));
  Press(dialog, VK_TAB);
  ASSERT_EQ(edit, GetFocus());
  // Typing replaces the selected "247"; without the selection those digits would still be in the
  // text.
  Type(dialog, "30");
  EXPECT_EQ("30", TextOf(edit));
}

// The order a page hears its boxes lose and take the focus.
TEST_F(KeyboardTest, TabFromABoxTellsThePageBeforeTheNextBoxHasTheFocus) {
  SetFocus(GetDlgItem(page, 1005));
  // A separate log, made after the focus is on the first box, so it holds only what the key press
  // causes.
  MessageLog focus({WM_SETFOCUS, WM_KILLFOCUS, WM_COMMAND, WM_NEXTDLGCTL});
  focus.Watch(dialog, "form");
  focus.Watch(page, "page");
  focus.Watch(GetDlgItem(page, 1005), "1005");
  focus.Watch(GetDlgItem(page, 1007), "1007");
  // The dialog manager moves the focus by sending WM_NEXTDLGCTL to the form, which is why that
  // message comes first.
  Press(dialog, VK_TAB);
  EXPECT_TRUE(SameSequence({"form WM_NEXTDLGCTL", "1005 WM_KILLFOCUS", "page WM_COMMAND 1005 EN_KILLFOCUS",
                            "1007 WM_SETFOCUS", "page WM_COMMAND 1007 EN_SETFOCUS"},
                           focus.Take()));
  SetFocus(nullptr);
}

TEST_F(KeyboardTest, NextDialogControlTakesAControlOrAStep) {
  struct Case {
    const char* name;
    WPARAM wParam;
    // FALSE makes wParam a direction, 0 for next and nonzero for previous; TRUE makes it the
    // handle of a control.
    LPARAM lParam;
    int focused;
  };
  HWND box = GetDlgItem(page, 1007);
  const Case cases[] = {
      {"next", 0, FALSE, 1007},
      {"previous", 1, FALSE, 12320},
      {"this control", reinterpret_cast<WPARAM>(box), TRUE, 1007},
      {"a disabled control: no move", reinterpret_cast<WPARAM>(GetDlgItem(page, 1009)), TRUE, 1005},
  };
  for (const Case& c : cases) {
    // Every case starts from 1005, so a refused move shows as 1005 again.
    SetFocus(GetDlgItem(page, 1005));
    SendMessageA(dialog, WM_NEXTDLGCTL, c.wParam, c.lParam);
    EXPECT_EQ(c.focused, GetDlgCtrlID(GetFocus())) << c.name;
  }
  SetWindowTextA(box, "247");
  SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(box), TRUE);
  DWORD start = 9, end = 9;
  SendMessageA(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(0u, start);
  EXPECT_EQ(3u, end) << "the box's text selected";
}

// The dialog saves the focus as it is hidden (or deactivated) and gives it
// back when it is given the focus; with none saved, the first tab stop.
TEST_F(KeyboardTest, TheDialogGivesTheFocusBackToTheControlItSaved) {
  const struct {
    const char* name;
    bool hidden;
    HWND focus;
  } cases[] = {{"moved inside, not saved", false, GetDlgItem(dialog, 1004)},
               {"saved as the dialog was hidden", true, GetDlgItem(page, 1007)}};
  for (const auto& c : cases) {
    SetFocus(dialog);
    EXPECT_EQ(GetDlgItem(dialog, 1004), GetFocus()) << c.name;
    for (int i = 0; i < 3; ++i) Press(dialog, VK_TAB);
    ASSERT_EQ(GetDlgItem(page, 1007), GetFocus()) << c.name;
    if (c.hidden) {
      ShowWindow(dialog, SW_HIDE);
      ShowWindow(dialog, SW_SHOW);
    }
    SetFocus(top);
    SetFocus(dialog);
    EXPECT_EQ(c.focus, GetFocus()) << c.name;
  }
}

TEST_F(KeyboardTest, EditKeysMoveTheCaretAndDelete) {
  HWND edit = GetDlgItem(page, 1005);
  SetFocus(edit);
  SendMessageA(edit, EM_LIMITTEXT, 10, 0);
  struct Step {
    const char* typed;
    WPARAM key;  // pressed after typing, 0 for none
    const char* text;
  };
  const Step steps[] = {
      {"1a50", 0, "150"},  // digits only
      {"", VK_HOME, "150"}, {"9", 0, "9150"},    {"", VK_DELETE, "950"},
      {"", VK_END, "950"},  {"", VK_BACK, "95"}, {"", VK_LEFT, "95"},
      {"0", 0, "905"},      {"", VK_END, "905"}, {"00000000001", 0, "9050000000"},  // ten characters fit
  };
  for (const Step& step : steps) {
    Type(dialog, step.typed);
    if (step.key != 0) Press(dialog, step.key);
    EXPECT_EQ(step.text, TextOf(edit)) << "after \"" << step.typed << "\" and key " << step.key;
  }
}

TEST_F(KeyboardTest, TheSpaceBarClicksTheFocusedCheckBox) {
  HWND check = GetDlgItem(dialog, 1004);
  SetFocus(check);
  // Press also sends the release of the key, which is when a check box toggles.
  Press(dialog, VK_SPACE);
  EXPECT_EQ(BST_CHECKED, SendMessageA(check, BM_GETCHECK, 0, 0));
  Press(dialog, VK_SPACE);
  EXPECT_EQ(BST_UNCHECKED, SendMessageA(check, BM_GETCHECK, 0, 0));
}

// TRUE for WM_INITDIALOG asks the dialog manager to set the default focus; FALSE, as below, leaves
// the focus alone.
INT_PTR CALLBACK InitDialogAnswersTrue(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }
INT_PTR CALLBACK InitDialogAnswersFalse(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(DefaultFocus, WhenInitDialogAnswersTrue) {
  struct Case {
    const char* name;
    DWORD style;
    DLGPROC proc;
    bool focused;
  };
  const Case cases[] = {
      {"TRUE", WS_CHILD | WS_VISIBLE, InitDialogAnswersTrue, true},
      {"FALSE", WS_CHILD | WS_VISIBLE, InitDialogAnswersFalse, false},
      {"TRUE, nested and hidden", WS_CHILD | DS_CONTROL, InitDialogAnswersTrue, false},
      {"TRUE, nested and shown", WS_CHILD | DS_CONTROL | WS_VISIBLE, InitDialogAnswersTrue, true},
  };
  MessageLog log({});
  HWND top = log.Create("top", WS_VISIBLE);
  for (const Case& c : cases) {
    SetFocus(top);
    std::vector<BYTE> bytes = FormTemplate(c.style);
    HWND dialog = CreateDialogFromTemplate(nullptr, bytes.data(), bytes.size(), top, c.proc, 0);
    EXPECT_EQ(c.focused ? GetDlgItem(dialog, 1004) : top, GetFocus()) << c.name;
    DestroyWindow(dialog);
  }
  DestroyWindow(top);
}

TEST(MessageQueue, OnlyTheKeyboardStateHoldsKeysAndKeysTranslateToCharacters) {
  MessageLog log({WM_KEYDOWN, WM_CHAR});
  HWND window = log.Create("window");
  MSG message;
  PostMessageA(window, WM_KEYDOWN, VK_SHIFT, 0);
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(0, GetKeyState(VK_SHIFT)) << "a posted key is taken, not pressed";

  BYTE state[256] = {};
  state[VK_SHIFT] = 0x80;
  state[VK_END] = 0x01;
  ASSERT_TRUE(SetKeyboardState(state));
  EXPECT_GT(0, GetKeyState(VK_SHIFT));
  EXPECT_EQ(1, GetKeyState(VK_END)) << "toggled, up";
  BYTE read[256] = {};
  ASSERT_TRUE(GetKeyboardState(read));
  EXPECT_EQ(0x80, read[VK_SHIFT]);

  struct Case {
    BYTE shift;
    WPARAM character;
  };
  for (const Case& c : {Case{0x80, 'A'}, Case{0x00, 'a'}}) {
    state[VK_SHIFT] = c.shift;
    SetKeyboardState(state);
    PostMessageA(window, WM_KEYDOWN, 'A', 0);
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_TRUE(TranslateMessage(&message));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_CHAR), message.message);
    EXPECT_EQ(c.character, message.wParam) << "shift " << int{c.shift};
  }
  BYTE released[256] = {};
  SetKeyboardState(released);

  PostMessageA(window, WM_KEYDOWN, VK_LEFT, 0);
  DestroyWindow(window);
  EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) << "a destroyed window's messages are dropped";
}

#ifndef _WIN32
// The layer refuses a null state; Win32 documents none, Wine answers TRUE.
TEST(MessageQueue_layer, ANullKeyboardStateIsRefused) {
  EXPECT_FALSE(SetKeyboardState(nullptr));
  EXPECT_FALSE(GetKeyboardState(nullptr));
}
#endif

}  // namespace
