// The tab control's display area: TCM_ADJUSTRECT takes the border (and, with
// tabs, their strip) off a window rectangle, or adds them to a display area.
// Pins the layer's fixed border and strip height; Windows measures the strip
// from the tab control's font, so the suite stays on Linux.
#include <gtest/gtest.h>

#include "commctrl.h"

namespace {

TEST(TabControl_layer, TheDisplayAreaIsFourPixelsInsideAndBelowTheTabs) {
  HWND parent = CreateWindowExA(0, WC_DIALOG, "", WS_POPUP, 0, 0, 500, 400, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, parent);
  HWND tab = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE, 10, 10, 361, 285, parent, nullptr, nullptr,
                             nullptr);
  ASSERT_NE(nullptr, tab);
  struct Case {
    bool withTab;
    BOOL larger;
    RECT given, expected;
  };
  const LONG strip = TAB_STRIP_HEIGHT;
  // The insets measured under Wine: 4 on every side, and the tabs' row on top.
  const Case cases[] = {
      {false, FALSE, {0, 0, 361, 285}, {4, 4, 357, 281}},
      {false, TRUE, {100, 50, 200, 150}, {96, 46, 204, 154}},
      {true, FALSE, {0, 0, 361, 285}, {4, 4 + strip, 357, 281}},
      {true, TRUE, {100, 50, 200, 150}, {96, 46 - strip, 204, 154}},
  };
  for (const Case& c : cases) {
    if (c.withTab && SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0) == 0) {
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = const_cast<char*>("Settings");
      ASSERT_EQ(0, SendMessageA(tab, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    }
    RECT rect = c.given;
    SendMessageA(tab, TCM_ADJUSTRECT, static_cast<WPARAM>(c.larger), reinterpret_cast<LPARAM>(&rect));
    SCOPED_TRACE(testing::Message() << "tab " << c.withTab << " larger " << c.larger);
    EXPECT_EQ(c.expected.left, rect.left);
    EXPECT_EQ(c.expected.top, rect.top);
    EXPECT_EQ(c.expected.right, rect.right);
    EXPECT_EQ(c.expected.bottom, rect.bottom);
  }
  DestroyWindow(parent);
}

}  // namespace
