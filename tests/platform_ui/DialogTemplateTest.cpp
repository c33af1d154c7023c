// The DLGTEMPLATEEX reader: fields, names and ordinals, and reads that stay
// within the template however it is cut.
#include <gtest/gtest.h>

#include "TemplateBuilder.h"
#include "commctrl.h"
#include "dialogtemplate.h"

namespace {

// Checks ParseDialogTemplate against one byte image of a dialog that the tests share. PageTemplate
// describes the dialog and three items to TemplateBuilder, and the tests parse the result whole,
// cut short or with its signature changed. The items differ in how they name their class, in their
// text and in their creation data, so the reader has to find where one ends before it can read the
// next.
std::vector<BYTE> PageTemplate() {
  return TemplateBuilder(WS_CHILD | DS_CONTROL, 0, 0, 235, 156, u"設定")
      .Add({SS_LEFT | WS_GROUP, 6, 10, 89, 8, 0xFFFFFFFF, 0x0082, u"", u"最大", {}})
      .Add({ES_NUMBER | WS_TABSTOP, 105, 6, 101, 14, 1005, 0x0081, u"", u"", {}})
      .Add({UDS_AUTOBUDDY | UDS_SETBUDDYINT, 211, 8, 10, 14, 1006, 0, u"msctls_updown32", u"", {1, 2, 3}})
      .Build();
}

TEST(DialogTemplate, ReadsTheDialogAndEveryItem) {
  std::vector<BYTE> bytes = PageTemplate();
  DialogTemplate dialog;
  ASSERT_TRUE(ParseDialogTemplate(bytes.data(), bytes.size(), &dialog));
  // PageTemplate passes no DS_SETFONT, extended style or font, so these values come from
  // TemplateBuilder.
  EXPECT_EQ(WS_CHILD | DS_CONTROL | DS_SETFONT, dialog.style);
  EXPECT_EQ(4u, dialog.exStyle);
  EXPECT_EQ(235, dialog.cx);
  EXPECT_EQ(156, dialog.cy);
  EXPECT_EQ(u"設定", dialog.caption);
  EXPECT_EQ(9, dialog.pointSize);
  EXPECT_EQ(400, dialog.weight);
  EXPECT_EQ(0x80, dialog.charset);
  EXPECT_EQ(u"MS UI Gothic", dialog.typeface);
  EXPECT_FALSE(dialog.menu.isOrdinal);
  EXPECT_TRUE(dialog.menu.name.empty());
  // Stops the test on a wrong count, since items[0] and items[2] are indexed below.
  ASSERT_EQ(3u, dialog.items.size());

  const DialogItemTemplate& label = dialog.items[0];
  EXPECT_TRUE(label.windowClass.isOrdinal);
  EXPECT_EQ(0x0082, label.windowClass.ordinal);
  EXPECT_EQ(u"最大", label.text.name);
  EXPECT_EQ(0xFFFFFFFFu, label.id);
  EXPECT_EQ(6, label.x);
  EXPECT_EQ(8, label.cy);

  const DialogItemTemplate& upDown = dialog.items[2];
  EXPECT_FALSE(upDown.windowClass.isOrdinal);
  EXPECT_EQ(u"msctls_updown32", upDown.windowClass.name);
  EXPECT_EQ(1006u, upDown.id);
  EXPECT_EQ((std::vector<BYTE>{1, 2, 3}), upDown.creationData);
}

TEST(DialogTemplate, ACutTemplateIsRefusedAtEveryLength) {
  std::vector<BYTE> bytes = PageTemplate();
  // Starts at an empty template and ends one byte short of the whole, so losing a single final
  // byte must already be refused.
  for (size_t size = 0; size < bytes.size(); ++size) {
    // A copy of exactly that many bytes, so that a read past it is caught.
    std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
    DialogTemplate dialog;
    EXPECT_FALSE(ParseDialogTemplate(cut.data(), cut.size(), &dialog)) << "cut to " << size << " bytes";
  }
}

TEST(DialogTemplate, OnlyTheExtendedFormIsRead) {
  std::vector<BYTE> bytes = PageTemplate();
  DialogTemplate dialog;
  bytes[2] = 0x00;  // signature no longer 0xFFFF
  EXPECT_FALSE(ParseDialogTemplate(bytes.data(), bytes.size(), &dialog));
  // The stated size is 100, not 0, so a length check alone would not refuse this call.
  EXPECT_FALSE(ParseDialogTemplate(nullptr, 100, &dialog));
}

}  // namespace
