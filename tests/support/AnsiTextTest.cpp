// Byte-wise work on code page 932 texts.
#include "support/AnsiText.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Appended to ASCII text, it plants a 0x5C that a plain byte search would wrongly report as a
// separator.
const std::string kHyo = "\x95\x5C";  // 表: its trail byte is the backslash

TEST(AnsiText, BackslashesInsideDoubleByteCharactersAreNotFound) {
  // The bytes are 5C, 95 5C, 61, 5C, 95 5C. Offsets 0 and 4 are real backslashes, while 2 and 6
  // are trail bytes.
  EXPECT_EQ((std::vector<std::size_t>{0, 4}), FindAnsiCharacters("\\" + kHyo + "a\\" + kHyo, '\\'));
  EXPECT_EQ(std::string::npos, FindLastAnsiCharacter(kHyo + kHyo, '\\'));
  EXPECT_EQ(1u, FindLastAnsiCharacter("a\\" + kHyo, '\\'));
  // A lead byte at the very end stands alone.
  EXPECT_EQ((std::vector<std::size_t>{1}), FindAnsiCharacters("a\\\x95", '\\'));
  // A limit beyond the end gives the whole size, and the lone lead byte counts as one byte, so the
  // result is 2.
  EXPECT_EQ(2u, AnsiCutLength("a\x95", 5));
}

struct CutCase {
  const char* label;
  std::string text;
  std::size_t maxBytes;
  std::size_t length;
};

TEST(AnsiText, ACutNeverSplitsADoubleByteCharacter) {
  std::string longName(253, 'a');
  // With 253 letters the double-byte character fills offsets 253 and 254. A cut at 254 would keep
  // only its lead byte, so the length drops to 253.
  const std::vector<CutCase> cases = {
      {"single bytes", std::string(300, 'a'), 254, 254},
      {"a double-byte character across the cut", longName + kHyo + "b", 254, 253},
      {"a double-byte character ending at the cut", "a" + longName + kHyo, 256, 256},
      {"shorter than the cut", "a" + kHyo, 254, 3},
      {"empty", "", 254, 0},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.length, AnsiCutLength(c.text, c.maxBytes));
  }
}

}  // namespace
