// The message-box handler against real message boxes: what the hook reads
// from each box, and the button it presses.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "messageboxhandler.h"

namespace {

// Puts a handler in place of the user, opens real message boxes and compares what the handler was
// given with what was passed to MessageBoxA. Answer records the box in boxes and returns answer,
// which MessageBoxA should then give back as the pressed button, so both globals are set before a
// box opens.
struct SeenBox {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type;
};

std::vector<SeenBox> boxes;
int answer = IDOK;

int Answer(HWND owner, const char* text, const char* caption, UINT type) {
  // The texts are copied into strings, so the record does not depend on the handler's pointers
  // after the call.
  boxes.push_back({owner, text, caption, type});
  return answer;
}

TEST(MessageBoxHandlerTest, EachBoxIsReadAndAnsweredWithTheHandlersButton) {
  const struct {
    UINT type;
    const char* text;  // code page 932
    int answer;
  } cases[] = {
      {MB_OK | MB_ICONHAND, "XMLException Error at file \"Z:\\x.xml\"", IDOK},
      {MB_YESNO | MB_ICONQUESTION, "\x82\xa0\x82\xa2?\nsecond line", IDNO},
      {MB_YESNO | MB_ICONQUESTION, "\x82\xa0\x82\xa2?", IDYES},
      {MB_OKCANCEL | MB_ICONEXCLAMATION, "warning", IDCANCEL},
      {MB_YESNOCANCEL | MB_ICONASTERISK, "information", IDCANCEL},
      {MB_RETRYCANCEL, "no icon", IDRETRY},
      {MB_ABORTRETRYIGNORE | MB_ICONHAND, "three buttons", IDIGNORE},
  };
  // Boxes without an owner, and owned by a hidden frame as the plug-in's are by the host's.
  const HWND frame =
      CreateWindowExA(0, "Static", "host", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  SetLastError(ERROR_SUCCESS);
  const MessageBoxHandler previous = SetMessageBoxHandler(Answer);
  ASSERT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
  for (const HWND owner : {HWND(nullptr), frame}) {
    for (const auto& box : cases) {
      boxes.clear();
      answer = box.answer;
      EXPECT_EQ(MessageBoxA(owner, box.text, "\x83\x45\x83\x42\x83\x58\x83\x76", box.type), box.answer) << box.text;
      ASSERT_EQ(boxes.size(), 1u) << box.text;
      EXPECT_EQ(boxes[0].owner, owner) << box.text;
      EXPECT_EQ(boxes[0].text, box.text);
      EXPECT_EQ(boxes[0].caption, "\x83\x45\x83\x42\x83\x58\x83\x76") << box.text;
      EXPECT_EQ(boxes[0].type, box.type) << box.text;
    }
  }
  EXPECT_EQ(SetMessageBoxHandler(previous), Answer);
  DestroyWindow(frame);
}

}  // namespace
