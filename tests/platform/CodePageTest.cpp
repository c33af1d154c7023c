// Conversions between UTF-16, UTF-8 and code page 932.
#include <gtest/gtest.h>

#include <string>

#include "UnderWine.h"
#include "windows.h"

namespace {

using Wide = std::basic_string<WCHAR>;
constexpr UINT kShiftJis = 932;

// A UTF-16 literal as the system's wide text.
Wide W(const std::u16string& text) { return Wide(text.begin(), text.end()); }

Wide ToWide(UINT codePage, const std::string& text) {
  // The first call has no buffer and only asks for the size; the second must fill exactly that
  // many units. The length is passed explicitly, so no terminator is counted: the four bytes of 設定
  // in code page 932 give 2.
  int size = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  Wide wide(static_cast<size_t>(size), 0);
  EXPECT_EQ(size, MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), &wide[0], size));
  return wide;
}

// Both calls get usedDefault, and the value left by the second stands. It has to stay null for
// CP_UTF8, where Windows refuses it.
std::string ToBytes(UINT codePage, const Wide& wide, BOOL* usedDefault = nullptr, DWORD flags = 0) {
  int size = WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                 usedDefault);
  std::string text(static_cast<size_t>(size), '\0');
  EXPECT_EQ(size, WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), &text[0], size,
                                      nullptr, usedDefault));
  return text;
}

TEST(CodePage, AnsiIs932) {
  EXPECT_EQ(932u, GetACP());
  EXPECT_EQ(W(u"設定"), ToWide(CP_ACP, "\x90\xdd\x92\xe8"));
}

TEST(CodePage, ConvertsBothWays) {
  // One text in three encodings; each row is checked from both byte forms to UTF-16 and back, and
  // the UTF-8 form labels a failure.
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
    EXPECT_EQ(W(c.wide), ToWide(kShiftJis, c.cp932)) << c.utf8;
    EXPECT_EQ(W(c.wide), ToWide(CP_UTF8, c.utf8)) << c.utf8;
    EXPECT_EQ(c.cp932, ToBytes(kShiftJis, W(c.wide))) << c.utf8;
    EXPECT_EQ(c.utf8, ToBytes(CP_UTF8, W(c.wide))) << c.utf8;
  }
}

TEST(CodePage, MinusOneLengthConvertsTheTerminatorToo) {
  WCHAR wide[8];
  // With -1 the source is read up to its terminator, which is converted and counted: three letters
  // and the zero make 4. Below, the two bytes of 設 and the zero make 3.
  EXPECT_EQ(4, MultiByteToWideChar(CP_UTF8, 0, "abc", -1, wide, 8));
  EXPECT_EQ(0, wide[3]);
  char text[8];
  EXPECT_EQ(3, WideCharToMultiByte(CP_ACP, 0, W(u"設").c_str(), -1, text, 8, nullptr, nullptr));
  EXPECT_EQ(std::string("\x90\xdd"), text);
}

TEST(CodePage, UnmappableUnitsBecomeTheDefaultCharacter) {
  BOOL usedDefault = FALSE;
  // U+00E9 has no code in 932. The flag keeps Windows from writing the look-alike 'e' instead of
  // the default character.
  EXPECT_EQ("x?y", ToBytes(kShiftJis, W(u"x\u00e9y"), &usedDefault, WC_NO_BEST_FIT_CHARS));
  EXPECT_TRUE(usedDefault);
  // Each unit of a pair above U+FFFF has no mapping.
  EXPECT_EQ("??", ToBytes(kShiftJis, W(u"\U0001F600"), &usedDefault, WC_NO_BEST_FIT_CHARS));
  EXPECT_EQ("ok", ToBytes(kShiftJis, W(u"ok"), &usedDefault, WC_NO_BEST_FIT_CHARS));
  // usedDefault was still TRUE from the conversions above, so this shows that a call with nothing
  // to replace resets it.
  EXPECT_FALSE(usedDefault);

  char text[4] = {};
  // The caller's own default character replaces the system's '?'. The length of 1 leaves out the
  // terminator, so only one byte is written.
  EXPECT_EQ(1,
            WideCharToMultiByte(kShiftJis, WC_NO_BEST_FIT_CHARS, W(u"\u00e9").c_str(), 1, text, 4, "*", &usedDefault));
  EXPECT_EQ('*', text[0]);
}

#ifndef _WIN32
// The layer's best fit holds only the look-alikes of other Shift_JIS tables
// (U+00A5 as 0x5C): without WC_NO_BEST_FIT_CHARS too U+00E9 is the default
// character, where Windows maps it to 'e'.
TEST(CodePage_layer, NoCharacterIsMappedToALookAlike) {
  BOOL usedDefault = FALSE;
  EXPECT_EQ("x?y", ToBytes(kShiftJis, W(u"x\u00e9y"), &usedDefault));
  EXPECT_TRUE(usedDefault);
}
#endif

TEST(CodePage, BadInputBecomesReplacementCharacters) {
  // 0x80 is a continuation byte with no lead byte before it and becomes one U+FFFD. The literal is
  // split because 'b' is a hex digit and would otherwise join the escape.
  EXPECT_EQ(W(u"a\uFFFDb"), ToWide(CP_UTF8,
                                   "a\x80"
                                   "b"));
  // A high surrogate without its partner has no UTF-8 form, so the three bytes of U+FFFD stand in
  // for it.
  EXPECT_EQ("\xef\xbf\xbd", ToBytes(CP_UTF8, Wide(1, 0xD800)));
  EXPECT_EQ(W(u"a\u30FB"), ToWide(kShiftJis, "a\x81"));  // cut-off two-byte character
  // An unassigned or bad pair is one character, as on Windows: its 0x5C is no backslash.
  EXPECT_EQ(W(u"\u30FB.."), ToWide(kShiftJis, "\x85\x5C.."));
  // 0x20 cannot follow the lead byte 0x81, yet it is consumed with it: the result has no space
  // before 'b'.
  EXPECT_EQ(W(u"\u30FBb"), ToWide(kShiftJis,
                                  "\x81\x20"
                                  "b"));
}

TEST(CodePage, ReportsBadArgumentsAndSmallBuffers) {
  WCHAR wide[2];
  SetLastError(0);
  // Three units do not fit into two. The call answers 0 and not the number that would fit, so a
  // caller cannot take a cut text for a whole one.
  EXPECT_EQ(0, MultiByteToWideChar(CP_UTF8, 0, "abc", 3, wide, 2));
  EXPECT_EQ(ERROR_INSUFFICIENT_BUFFER, GetLastError());
  // A length of 0 and a null source are errors even when only the size is asked for.
  EXPECT_EQ(0, MultiByteToWideChar(CP_UTF8, 0, "abc", 0, nullptr, 0));
  EXPECT_EQ(0, MultiByteToWideChar(CP_UTF8, 0, nullptr, -1, nullptr, 0));
}

TEST(CodePage, UsedDefaultIsRefusedForUtf8) {
  if (RunsUnderWine())
    GTEST_SKIP() << "Wine converts and answers 3; Windows documents that lpUsedDefaultChar must be null for "
                    "CP_UTF8 and the call fails with ERROR_INVALID_PARAMETER otherwise";
  BOOL usedDefault = FALSE;
  SetLastError(0);
  // Only a size query, and still refused because of the usedDefault pointer; with null there the
  // answer would be 3.
  EXPECT_EQ(0, WideCharToMultiByte(CP_UTF8, 0, W(u"abc").c_str(), 3, nullptr, 0, nullptr, &usedDefault));
  EXPECT_EQ(ERROR_INVALID_PARAMETER, GetLastError());
}

#ifndef _WIN32
// The layer knows code pages 932 and UTF-8 only; Windows converts many more.
TEST(CodePage_layer, OtherCodePagesAreRefused) {
  // The other arguments make a valid size query, so the code page alone causes the refusal.
  EXPECT_EQ(0, MultiByteToWideChar(1252, 0, "abc", 3, nullptr, 0));
  EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
}
#endif

}  // namespace
