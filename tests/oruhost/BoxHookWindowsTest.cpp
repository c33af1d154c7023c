// The box hook against real message boxes: what the host reads from each
// box, and the button it presses.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "oruhost/BoxHook.h"

namespace {

std::vector<std::pair<std::string, UINT>> boxes;  // text and type of each box seen
int answer = IDOK;

int Answer(const char* text, UINT type) {
  boxes.emplace_back(text, type);
  return answer;
}

TEST(BoxHookTest, EachBoxIsReadAndAnsweredWithTheHostsButton) {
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
  const HWND frame = CreateWindowExA(0, "Static", "host", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                                     nullptr, nullptr);
  ASSERT_TRUE(InstallBoxHook(Answer));
  for (const HWND owner : {HWND(nullptr), frame}) {
    for (const auto& box : cases) {
      boxes.clear();
      answer = box.answer;
      EXPECT_EQ(MessageBoxA(owner, box.text, "Wisp", box.type), box.answer) << box.text;
      ASSERT_EQ(boxes.size(), 1u) << box.text;
      EXPECT_EQ(boxes[0].first, box.text);
      EXPECT_EQ(boxes[0].second, box.type) << box.text;
    }
  }
  RemoveBoxHook();
  DestroyWindow(frame);
}

}  // namespace
