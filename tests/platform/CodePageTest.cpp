// Conversions between UTF-16, UTF-8 and code page 932.
#include <gtest/gtest.h>

#include <string>

#include "wincodepage.h"
#include "winmodule.h"

namespace {

std::u16string ToWide(UINT codePage, const std::string& text) {
  int size = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::u16string wide(static_cast<size_t>(size), u'\0');
  EXPECT_EQ(size, MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), &wide[0], size));
  return wide;
}

std::string ToBytes(UINT codePage, const std::u16string& wide, BOOL* usedDefault = nullptr) {
  int size = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                 usedDefault);
  std::string text(static_cast<size_t>(size), '\0');
  EXPECT_EQ(size, WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), &text[0], size,
                                      nullptr, usedDefault));
  return text;
}

TEST(CodePage, AnsiIs932) {
  EXPECT_EQ(932u, GetACP());
  EXPECT_EQ(std::u16string(u"設定"), ToWide(CP_ACP, "\x90\xdd\x92\xe8"));
}

TEST(CodePage, ConvertsBothWays) {
  struct Case {
    const char16_t* wide;
    const char* cp932;
    const char* utf8;
  };
  const Case cases[] = {
      {u"BLE", "BLE", "BLE"},
      {u"成功", "\x90\xac\x8c\xf7", "\xe6\x88\x90\xe5\x8a\x9f"},
      {u"ｱ", "\xb1", "\xef\xbd\xb1"},  // half-width kana: one byte
      {u"よろしいですか？", "\x82\xe6\x82\xeb\x82\xb5\x82\xa2\x82\xc5\x82\xb7\x82\xa9\x81\x48",
       "\xe3\x82\x88\xe3\x82\x8d\xe3\x81\x97\xe3\x81\x84\xe3\x81\xa7\xe3\x81\x99\xe3\x81\x8b\xef\xbc\x9f"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.wide, ToWide(CP_SHIFT_JIS, c.cp932)) << c.utf8;
    EXPECT_EQ(c.wide, ToWide(CP_UTF8, c.utf8)) << c.utf8;
    EXPECT_EQ(c.cp932, ToBytes(CP_SHIFT_JIS, c.wide)) << c.utf8;
    EXPECT_EQ(c.utf8, ToBytes(CP_UTF8, c.wide)) << c.utf8;
  }
}

TEST(CodePage, MinusOneLengthConvertsTheTerminatorToo) {
  WCHAR wide[8];
  EXPECT_EQ(4, MultiByteToWideChar(CP_UTF8, 0, "abc", -1, wide, 8));
  EXPECT_EQ(u'\0', wide[3]);
  char text[8];
  EXPECT_EQ(3, WideCharToMultiByte(CP_ACP, 0, u"設", -1, text, 8, nullptr, nullptr));
  EXPECT_EQ(std::string("\x90\xdd"), text);
}

TEST(CodePage, UnmappableUnitsBecomeTheDefaultCharacter) {
  BOOL usedDefault = FALSE;
  EXPECT_EQ("x?y", ToBytes(CP_SHIFT_JIS, u"x\u00e9y", &usedDefault));
  EXPECT_TRUE(usedDefault);
  // Each unit of a pair above U+FFFF has no mapping.
  EXPECT_EQ("??", ToBytes(CP_SHIFT_JIS, u"\U0001F600", &usedDefault));
  EXPECT_EQ("ok", ToBytes(CP_SHIFT_JIS, u"ok", &usedDefault));
  EXPECT_FALSE(usedDefault);

  char text[4] = {};
  EXPECT_EQ(1, WideCharToMultiByte(CP_SHIFT_JIS, 0, u"\u00e9", 1, text, 4, "*", &usedDefault));
  EXPECT_EQ('*', text[0]);
}

TEST(CodePage, BadInputBecomesReplacementCharacters) {
  EXPECT_EQ(std::u16string(u"a\uFFFDb"), ToWide(CP_UTF8, "a\x80" "b"));
  EXPECT_EQ("\xef\xbf\xbd", ToBytes(CP_UTF8, std::u16string(1, u'\xD800')));
  EXPECT_EQ(std::u16string(u"a\u30FB"), ToWide(CP_SHIFT_JIS, "a\x81"));  // cut-off two-byte character
  // An unassigned or bad pair is one character, as on Windows: its 0x5C is no backslash.
  EXPECT_EQ(std::u16string(u"\u30FB.."), ToWide(CP_SHIFT_JIS, "\x85\x5C.."));
  EXPECT_EQ(std::u16string(u"\u30FBb"), ToWide(CP_SHIFT_JIS, "\x81\x20" "b"));
}

TEST(CodePage, ReportsBadArgumentsAndSmallBuffers) {
  WCHAR wide[2];
  SetLastError(0);
  EXPECT_EQ(0, MultiByteToWideChar(CP_UTF8, 0, "abc", 3, wide, 2));
  EXPECT_EQ(ERROR_INSUFFICIENT_BUFFER, GetLastError());
  EXPECT_EQ(0, MultiByteToWideChar(1252, 0, "abc", 3, nullptr, 0));
  EXPECT_EQ(ERROR_INVALID_PARAMETER, GetLastError());
  EXPECT_EQ(0, MultiByteToWideChar(CP_UTF8, 0, "abc", 0, nullptr, 0));
  EXPECT_EQ(0, MultiByteToWideChar(CP_UTF8, 0, nullptr, -1, nullptr, 0));

  BOOL usedDefault = FALSE;
  SetLastError(0);
  EXPECT_EQ(0, WideCharToMultiByte(CP_UTF8, 0, u"abc", 3, nullptr, 0, nullptr, &usedDefault));
  EXPECT_EQ(ERROR_INVALID_PARAMETER, GetLastError());
}

}  // namespace
