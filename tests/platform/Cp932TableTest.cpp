// Code page 932 is Microsoft's table: the characters that other Shift_JIS
// tables write with these codes have no code here and, with
// WC_NO_BEST_FIT_CHARS, become '?'. Runs against Windows (Wine) too.
#include <gtest/gtest.h>

#include <string>

#include "windows.h"

namespace {

struct Cp932Case {
  unsigned code;      // the character
  const char* bytes;  // its code in the table, or null for none
};

std::string Encoded(unsigned code, BOOL* usedDefault) {
  const WCHAR wide[] = {static_cast<WCHAR>(code)};
  char bytes[8] = "";
  int length = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide, 1, bytes, sizeof bytes, nullptr, usedDefault);
  return std::string(bytes, static_cast<size_t>(length > 0 ? length : 0));
}

unsigned Decoded(const std::string& bytes) {
  WCHAR wide[4] = {};
  int length = MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), wide, 4);
  return length == 1 ? static_cast<unsigned>(wide[0]) : 0xFFFFFFFFu;
}

TEST(Cp932Table, LookAlikesHaveNoCodeAndTheTablesCharactersGoBothWays) {
  const Cp932Case cases[] = {
      {0x00A5, nullptr},    {0x005C, "\x5C"},     {0x203E, nullptr},    {0x007E, "\x7E"},     {0x2014, nullptr},
      {0x2015, "\x81\x5C"}, {0x2016, nullptr},    {0x2225, "\x81\x61"}, {0x2212, nullptr},    {0xFF0D, "\x81\x7C"},
      {0x301C, nullptr},    {0xFF5E, "\x81\x60"}, {0x00A2, nullptr},    {0xFFE0, "\x81\x91"}, {0x00A3, nullptr},
      {0xFFE1, "\x81\x92"}, {0x00AC, nullptr},    {0xFFE2, "\x81\xCA"},
  };
  for (const Cp932Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << std::uppercase << c.code);
    BOOL usedDefault = !c.bytes;
    EXPECT_EQ(c.bytes ? c.bytes : "?", Encoded(c.code, &usedDefault));
    EXPECT_EQ(c.bytes ? FALSE : TRUE, usedDefault);
    if (c.bytes) {
      EXPECT_EQ(c.code, Decoded(c.bytes));
    }
  }
}

}  // namespace
