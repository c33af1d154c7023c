// UTF-8 to code page 932 and its replacement rules.
#include <gtest/gtest.h>

#include "support/TextConversion.h"

namespace {

struct ConversionCase {
  const char* label;
  // A std::string rather than a char pointer, because the EmbeddedNul case holds a NUL in the
  // middle. Its `s` literals keep all three bytes, where a plain literal would end at "a".
  std::string utf8;
  std::string cp932;
};

class Utf8ToCp932Test : public testing::TestWithParam<ConversionCase> {
protected:
  // gtest runs this once, before the first case of the suite, so the conversion is set up before
  // any call of Utf8ToCp932.
  static void SetUpTestSuite() { InitTextConversion(); }
};

TEST_P(Utf8ToCp932Test, Converts) {
  const ConversionCase& c = GetParam();
  EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932);
}

using std::string_literals::operator""s;

// Each expected text fixes one rule. A sequence without a mapping gives one '?', but the four-byte
// emoji gives two. The five bytes led by 0xF8 are consumed together as one '?', while 0xFE and
// 0xFF give one each. Overlong C1 81 is decoded as (1 << 6) | 1 = 0x41, an 'A'. C3 41 becomes
// U+00C1, which has no mapping, and the 'A' is used up with it. U+F000 vanishes without a '?', and
// so does a sequence cut off by the end of the text.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8ToCp932Test,
                         testing::Values(ConversionCase{"Ascii", "MTU 247 bytes", "MTU 247 bytes"},
                                         ConversionCase{"Empty", "", ""},
                                         ConversionCase{"EmbeddedNul", "a\0b"s, "a\0b"s},
                                         ConversionCase{"Kana", "\xe3\x81\x82\xe3\x81\x84", "\x82\xa0\x82\xa2"},
                                         ConversionCase{"Kanji", "\xe6\xbc\xa2\xe5\xad\x97", "\x8a\xbf\x8e\x9a"},
                                         ConversionCase{"HalfWidthKana", "\xef\xbd\xb1", "\xb1"},
                                         ConversionCase{"LoneContinuationByte", "a\x80z", "a?z"},
                                         ConversionCase{"BytesFEAndFF", "\xfe\xff", "??"},
                                         ConversionCase{"Emoji", "x\xf0\x9f\x98\x80y", "x??y"},
                                         ConversionCase{"BeyondUnicode", "\xf8\x88\x80\x80\x80!", "?!"},
                                         ConversionCase{"EncodedSurrogate", "\xed\xa0\x80", "?"},
                                         ConversionCase{"Overlong", "\xc1\x81", "A"},
                                         // The second byte is taken for its low six bits whatever it is.
                                         ConversionCase{"NoContinuationCheck", "\xc3\x41z", "?z"},
                                         ConversionCase{"NoMapping", "\xc4\x80", "?"},
                                         ConversionCase{"PrivateUseWithoutMapping", "a\xef\x80\x80z", "az"},
                                         ConversionCase{"TruncatedTail", "ok\xe3\x81", "ok"},
                                         ConversionCase{"TruncatedAfterKana", "\xe3\x81\x82\xe6\xbc", "\x82\xa0"}),
                         [](const testing::TestParamInfo<ConversionCase>& info) {
                           return std::string(info.param.label);
                         });

}  // namespace
