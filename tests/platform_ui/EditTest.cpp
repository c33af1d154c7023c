// Edit boxes: typing with the digits-only style, the typing limit and the
// selection; WM_SETTEXT, which no limit stops; EN_UPDATE, EN_CHANGE and EN_MAXTEXT.
#include <gtest/gtest.h>

#include "MessageLog.h"
#include "UnderWine.h"

namespace {

// Drives edit controls through window messages and checks their text, their selection and the
// notifications their parent hears. The fixture makes the parent through a MessageLog that records
// WM_COMMAND, and Edit creates the control as its child. Type feeds characters in and TextOf reads
// the result back. Taking the log also empties it, so a test that checks notifications takes it
// once beforehand to drop what the setup caused.
std::string TextOf(HWND window) {
  char text[64] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

void Type(HWND edit, const std::string& keys) {
  // The cast keeps a char above 0x7F from being sign-extended into a huge WPARAM. SendMessageA
  // returns once the control has handled the key, so no message loop is needed.
  for (char key : keys) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(key), 0);
}

class EditTest : public testing::Test {
protected:
  void TearDown() override { DestroyWindow(parent); }
  HWND Edit(DWORD style) {
    return CreateWindowExA(0, WC_EDITA, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 100, 14, parent,
                           reinterpret_cast<HMENU>(1009), nullptr, nullptr);
  }

  MessageLog log{{WM_COMMAND}};
  // Must stay declared after log: members are initialized in declaration order, and this one calls
  // log.Create.
  HWND parent = log.Create("dialog", WS_VISIBLE);
};

TEST_F(EditTest, TypingKeepsToTheStyleAndTheLimit) {
  struct Case {
    const char* name;
    DWORD style;
    WPARAM limit;  // 0: the default
    const char* keys;
    const char* text;
    size_t maxTextNotes;
  };
  // With a limit of 3, the keys 12345 leave 123, and the refused 4 and 5 give one EN_MAXTEXT
  // apiece; characters that ES_NUMBER refuses give none.
  const Case cases[] = {
      {"plain", 0, 0, "ab 1", "ab 1", 0},
      {"digits only", ES_NUMBER, 0, "1a2-3 ", "123", 0},
      {"limit of 3", ES_NUMBER, 3, "12345", "123", 2},
      {"backspace", 0, 0, "abc\b\bd", "ad", 0},
      {"read-only", ES_READONLY, 0, "abc", "", 0},
  };
  for (const Case& c : cases) {
    HWND edit = Edit(c.style);
    // Sending 0 would not keep the default: EM_LIMITTEXT takes it as a request for the largest
    // limit, as the last test shows.
    if (c.limit != 0) SendMessageA(edit, EM_LIMITTEXT, c.limit, 0);
    log.Take();
    Type(edit, c.keys);
    EXPECT_EQ(c.text, TextOf(edit)) << c.name;
    std::vector<std::string> lines = log.Take();
    EXPECT_EQ(c.maxTextNotes,
              static_cast<size_t>(std::count(lines.begin(), lines.end(), "dialog WM_COMMAND 1009 EN_MAXTEXT")))
        << c.name;
    DestroyWindow(edit);
  }
}

TEST_F(EditTest, TypingOverASelectionReplacesIt) {
  HWND edit = Edit(ES_NUMBER);
  SetWindowTextA(edit, "00512");
  SendMessageA(edit, EM_SETSEL, 0, -1);
  DWORD start = 9, end = 9;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(0u, start);
  EXPECT_EQ(5u, end);
  Type(edit, "300");
  EXPECT_EQ("300", TextOf(edit));
  // Selects the middle character of 300, so 99 lands between the 3 and the last 0.
  SendMessageA(edit, EM_SETSEL, 1, 2);
  SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("99"));
  EXPECT_EQ("3990", TextOf(edit));
}

// An arrow key drops the selection and moves one character from the caret,
// which sits where EM_SETSEL's end put it, as the classic edit control does.
TEST_F(EditTest, ArrowsMoveFromTheCaretNotFromTheSelection) {
  struct Case {
    const char* name;
    WPARAM start;
    LPARAM end;
    WPARAM key;
    DWORD caret;
  };
  // An end of -1 means the end of the text. For 247 that puts the caret at 3, so left gives 2 and
  // right stays at 3; selecting from 3 to 0 puts it at 0.
  const Case cases[] = {
      {"all selected, left", 0, -1, VK_LEFT, 2},
      {"all selected, right", 0, -1, VK_RIGHT, 3},
      {"selected backwards, right", 3, 0, VK_RIGHT, 1},
      {"selected backwards, left", 3, 0, VK_LEFT, 0},
      {"inside, left", 1, 2, VK_LEFT, 1},
      {"at the start, left", 0, 0, VK_LEFT, 0},
  };
  for (const Case& c : cases) {
    HWND edit = Edit(ES_NUMBER);
    SetWindowTextA(edit, "247");
    SendMessageA(edit, EM_SETSEL, c.start, c.end);
    SendMessageA(edit, WM_KEYDOWN, c.key, 0);
    DWORD start = 9, end = 9;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(c.caret, start) << c.name;
    EXPECT_EQ(c.caret, end) << c.name;
    DestroyWindow(edit);
  }
}

TEST_F(EditTest, TheDefaultLimitIs32767Characters) {
  if (RunsUnderWine()) GTEST_SKIP() << "Wine's edit control starts with a limit of 30000; Windows documents 32767";
  EXPECT_EQ(32767, SendMessageA(Edit(0), EM_GETLIMITTEXT, 0, 0));
}

TEST_F(EditTest, SetTextIsNotLimitedAndEveryChangeIsNoted) {
  HWND edit = Edit(ES_NUMBER);
  SendMessageA(edit, EM_LIMITTEXT, 2, 0);
  EXPECT_EQ(2, SendMessageA(edit, EM_GETLIMITTEXT, 0, 0));
  log.Take();
  SetWindowTextA(edit, "abc12345");
  EXPECT_EQ("abc12345", TextOf(edit));
  Type(edit, "\b");  // the caret is at the start after WM_SETTEXT
  EXPECT_EQ("abc12345", TextOf(edit));
  // Just one pair, from WM_SETTEXT: the backspace deleted nothing and so adds no notification.
  EXPECT_TRUE(SameSequence({"dialog WM_COMMAND 1009 EN_UPDATE", "dialog WM_COMMAND 1009 EN_CHANGE"}, log.Take()));
  SendMessageA(edit, EM_LIMITTEXT, 0, 0);
  EXPECT_EQ(0x7FFFFFFE, SendMessageA(edit, EM_GETLIMITTEXT, 0, 0));
}

}  // namespace
