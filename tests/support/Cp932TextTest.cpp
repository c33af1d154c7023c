// Code page 932 texts by characters.
#include "support/Cp932Text.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "windows.h"

namespace {

const std::string kHyo = "\x95\x5C";  // 表: its trail byte is the backslash

TEST(Cp932Text, LeadBytesAreThoseOfCodePage932) {
  const struct {
    unsigned char byte;
    bool lead;
  } cases[] = {{0x5C, false}, {0x7F, false}, {0x80, false}, {0x81, true}, {0x95, true}, {0x9F, true},
               {0xA0, false}, {0xA1, false}, {0xDF, false}, {0xE0, true}, {0xFC, true}, {0xFD, false}};
  for (const auto& c : cases) EXPECT_EQ(c.lead, IsCp932LeadByte(c.byte)) << "byte " << int(c.byte);
}

TEST(Cp932Text, StepsOverDoubleByteCharactersWhole) {
  const std::string text = "a" + kHyo + "\xB1" + "\x95";  // a, 表, half-width ｱ, a lead byte at the end
  std::vector<std::size_t> starts, lengths;
  for (std::size_t at = 0; at < text.size(); at = NextCp932Character(text, at)) {
    starts.push_back(at);
    lengths.push_back(Cp932CharacterLength(text, at));
  }
  EXPECT_EQ((std::vector<std::size_t>{0, 1, 3, 4}), starts);
  EXPECT_EQ((std::vector<std::size_t>{1, 2, 1, 1}), lengths);
}

TEST(Cp932Text, BackslashesInsideDoubleByteCharactersAreNotFound) {
  EXPECT_EQ((std::vector<std::size_t>{0, 4}), FindCp932Characters("\\" + kHyo + "a\\" + kHyo, '\\'));
  EXPECT_EQ(std::string::npos, FindLastCp932Character(kHyo + kHyo, '\\'));
  EXPECT_EQ(1u, FindLastCp932Character("a\\" + kHyo, '\\'));
  // A lead byte at the very end stands alone.
  EXPECT_EQ((std::vector<std::size_t>{1}), FindCp932Characters("a\\\x95", '\\'));
  EXPECT_EQ(2u, Cp932CutLength("a\x95", 5));
}

// The plug-in's texts are in code page 932 on any system. Where the system's
// code page is another (WISP_SYSTEM_CODE_PAGE names it for the run), its lead
// bytes differ: 0x95 is a character of its own in 1252, and the backslash
// after it is the trail byte of 表 all the same.
TEST(Cp932Text, DoesNotFollowTheSystemCodePage) {
  if (const char* expected = std::getenv("WISP_SYSTEM_CODE_PAGE")) {
    ASSERT_EQ(std::strtoul(expected, nullptr, 10), GetACP());
    EXPECT_FALSE(IsDBCSLeadByte(0x95));
  }
  EXPECT_TRUE(IsCp932LeadByte(0x95));
  EXPECT_EQ((std::vector<std::size_t>{2}), FindCp932Characters(kHyo + "\\", '\\'));
  EXPECT_EQ(0u, Cp932CutLength(kHyo, 1));
}

struct CutCase {
  const char* label;
  std::string text;
  std::size_t maxBytes;
  std::size_t length;
};

TEST(Cp932Text, ACutNeverSplitsADoubleByteCharacter) {
  std::string longName(253, 'a');
  const std::vector<CutCase> cases = {
      {"single bytes", std::string(300, 'a'), 254, 254},
      {"a double-byte character across the cut", longName + kHyo + "b", 254, 253},
      {"a double-byte character ending at the cut", "a" + longName + kHyo, 256, 256},
      {"shorter than the cut", "a" + kHyo, 254, 3},
      {"empty", "", 254, 0},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.length, Cp932CutLength(c.text, c.maxBytes));
  }
}

}  // namespace
