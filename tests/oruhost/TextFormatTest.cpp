// How the host shows the plug-in's texts and message boxes.
#include <gtest/gtest.h>

#include "oruhost/host/BoxResponder.h"
#include "oruhost/host/TextFormat.h"

namespace {

// Backslashes stay single here, unlike in QuoteValue, so a path remains readable but the result
// cannot be turned back unambiguously.
TEST(TextFormat, ControlCharactersAreEscaped) {
  EXPECT_EQ(EscapeControls("\tC:\\out :x\nnext\r"), "\\tC:\\out :x\\nnext\\r");
  EXPECT_EQ(EscapeControls("plain"), "plain");
}

TEST(TextFormat, ValuesReadBackAsOneWord) {
  const std::pair<const char*, const char*> cases[] = {
      {"ID_BLE_CTL_TSK", "ID_BLE_CTL_TSK"}, {"", "\"\""},
      {"BLE task", "\"BLE task\""},         {"a\"b", "\"a\\\"b\""},
      {"tab\there", "\"tab\\there\""},      {"C:\\x y", "\"C:\\\\x y\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteValue(c.first), c.second) << c.first;
}

TEST(TextFormat, BoundedTextStopsAtZeroOrSize) {
  // Has no terminating zero, so only the size can end the read.
  const char buffer[4] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(BoundedText(buffer, sizeof buffer), "abcd");
  EXPECT_EQ(BoundedText("ab\0cd", 5), "ab");
  EXPECT_EQ(BoundedText(nullptr, 5), "");
}

TEST(TextFormat, Cp932IsShownAsUtf8UnlessRaw) {
  const std::string success932 = "\x90\xAC\x8C\xF7";  // 成功
  EXPECT_EQ(ShowPluginText("Z:\\out\\wisp_config.h :" + success932, false), "Z:\\out\\wisp_config.h :成功");
  EXPECT_EQ(ShowPluginText(success932, true), success932);
  EXPECT_EQ(ShowPluginText("", false), "");
}

TEST(TextFormat, TextsAlwaysQuoted) {
  EXPECT_EQ(QuoteText("247"), "\"247\"");
  EXPECT_EQ(QuoteText(""), "\"\"");
  EXPECT_EQ(QuoteText("a \"b\"\n"), "\"a \\\"b\\\"\\n\"");
}

struct TypedCase {
  const char* utf8;
  bool fits;
  const char* cp932;
};

TEST(TextFormat, TypedTextsGoToCp932OrAreRefused) {
  const TypedCase cases[] = {
      {"185", true, "185"},
      {"", true, ""},
      {"成功", true, "\x90\xAC\x8C\xF7"},
      {"\xE2\x82\xAC", false, ""},  // the euro sign has no 932 form
      {"a\xFF"
       "b",
       false, ""},  // not UTF-8
  };
  for (const TypedCase& c : cases) {
    std::string text = "left over";
    EXPECT_EQ(PluginTextFromUtf8(c.utf8, text), c.fits) << c.utf8;
    if (c.fits) {
      EXPECT_EQ(text, c.cp932) << c.utf8;
    }
  }
}

// Icon and buttons share one style value, so each name must come from its own bits. MB_OK is zero,
// hence "none" for the icon.
TEST(TextFormat, BoxStylesHaveNames) {
  EXPECT_STREQ(BoxIconName(MB_ICONEXCLAMATION | MB_OK), "warning");
  EXPECT_STREQ(BoxIconName(MB_ICONQUESTION | MB_YESNO), "question");
  EXPECT_STREQ(BoxIconName(MB_ICONERROR), "error");
  EXPECT_STREQ(BoxIconName(MB_ICONINFORMATION), "info");
  EXPECT_STREQ(BoxIconName(MB_OK), "none");
  EXPECT_STREQ(BoxButtonsName(MB_ICONQUESTION | MB_YESNO), "yesno");
  EXPECT_STREQ(BoxButtonsName(MB_OKCANCEL), "okcancel");
  EXPECT_STREQ(BoxAnswerName(IDYES), "yes");
  EXPECT_STREQ(BoxAnswerName(IDCANCEL), "cancel");
}

struct AnswerCase {
  UINT type;
  bool yes;
  int expected;
};

TEST(BoxResponder, ButtonsFollowTheBoxType) {
  const AnswerCase cases[] = {
      {MB_OK, true, IDOK},
      {MB_OK, false, IDOK},
      {MB_YESNO, true, IDYES},
      {MB_YESNO | MB_ICONQUESTION, false, IDNO},
      {MB_OKCANCEL, false, IDCANCEL},
      {MB_YESNOCANCEL, false, IDNO},
      {MB_RETRYCANCEL, true, IDRETRY},
  };
  for (const AnswerCase& c : cases)
    EXPECT_EQ(ButtonFor(c.type, c.yes), c.expected) << "type " << c.type << " yes " << c.yes;
}

// The answer set with SetNext is used up by one box, then the constructor's default applies again:
// no first, then yes.
TEST(BoxResponder, SessionAnswerHoldsForOneBoxOnly) {
  BoxResponder boxes(true);
  boxes.SetNext(BoxWish::kNo);
  EXPECT_EQ(boxes.Answer(MB_YESNO), IDNO);
  EXPECT_EQ(boxes.Answer(MB_YESNO), IDYES);

  BoxResponder saysNo(false);
  EXPECT_EQ(saysNo.Answer(MB_YESNO), IDNO);
  // An OK wish on a yes/no box, which has no OK button, picks Yes.
  saysNo.SetNext(BoxWish::kOk);
  EXPECT_EQ(saysNo.Answer(MB_YESNO), IDYES);
  EXPECT_EQ(saysNo.Answer(MB_OK), IDOK);
}

}  // namespace
