// Message boxes through the installed handler, and their default answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messageboxhandler.h"
#include "winmessagebox.h"

namespace {

// Sends message boxes to a recording handler and checks what it received and what the caller got
// back. The handler appends to the shared list below, so a test clears the list first, then
// installs the handler and puts the previous one back before its assertions can end the test.
// Without a handler the box is printed to standard error and answered with its default button,
// which the last test checks type by type.
struct Box {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type;
};
std::vector<Box> boxes;

int RecordBox(HWND owner, const char* text, const char* caption, UINT type) {
  boxes.push_back({owner, text, caption, type});
  // Not the default for MB_YESNO, which is IDYES, so the caller's IDNO can only have come from
  // here.
  return IDNO;
}

TEST(MessageBox, GoesToTheHandlerWhichAnswers) {
  boxes.clear();
  MessageBoxHandler previous = SetMessageBoxHandler(RecordBox);
  // An arbitrary value: the handler just records it, so no window has to exist.
  HWND owner = reinterpret_cast<HWND>(0x1234);
  int answer = MessageBoxA(owner, "Clear all?", "Wisp", MB_YESNO | MB_ICONQUESTION);
  // Setting a handler returns the one it replaces, so this both checks that and restores the old
  // one.
  EXPECT_EQ(RecordBox, SetMessageBoxHandler(previous));

  EXPECT_EQ(IDNO, answer);
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(owner, boxes[0].owner);
  EXPECT_EQ("Clear all?", boxes[0].text);
  EXPECT_EQ("Wisp", boxes[0].caption);
  EXPECT_EQ(MB_YESNO | MB_ICONQUESTION, boxes[0].type);
}

TEST(MessageBox, GivenNoCaptionHasTheSystemsOne) {
  boxes.clear();
  MessageBoxHandler previous = SetMessageBoxHandler(RecordBox);
  MessageBoxA(nullptr, "Clear all?", nullptr, MB_OK);
  SetMessageBoxHandler(previous);

  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ("Error", boxes[0].caption);
}

TEST(MessageBox, WithoutHandlerIsPrintedAndAnsweredByDefault) {
  // Null removes the handler for the length of the call.
  MessageBoxHandler previous = SetMessageBoxHandler(nullptr);
  testing::internal::CaptureStderr();
  int answer = MessageBoxA(nullptr, "Line one\nline two", "Caption", MB_OKCANCEL | MB_DEFBUTTON2);
  std::string printed = testing::internal::GetCapturedStderr();
  SetMessageBoxHandler(previous);

  EXPECT_EQ(IDCANCEL, answer);
  // Looks for the texts anywhere in the output, so the layout around them may change.
  EXPECT_NE(std::string::npos, printed.find("Caption")) << printed;
  EXPECT_NE(std::string::npos, printed.find("Line one\nline two")) << printed;
}

TEST(DefaultMessageBoxAnswer, IsTheDefaultButtonOfTheType) {
  struct Case {
    UINT type;
    int answer;
  };
  // The button set and the default button are separate parts of the type, and the icon has no
  // influence. MB_YESNO, MB_DEFBUTTON2 and MB_ICONQUESTION make 0x124: the 4 gives Yes and No, the
  // 1 picks the second, so the answer is IDNO.
  const Case cases[] = {
      {MB_OK, IDOK},
      {MB_OK | MB_ICONERROR, IDOK},
      {MB_OKCANCEL, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNO, IDYES},
      {MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
      {MB_RETRYCANCEL, IDRETRY},
      // A default button the box lacks falls back to the first.
      {MB_OK | MB_DEFBUTTON2, IDOK},
      {MB_YESNO | MB_DEFBUTTON4, IDYES},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.answer, DefaultMessageBoxAnswer(c.type)) << "type 0x" << std::hex << c.type;
  }
}

}  // namespace
