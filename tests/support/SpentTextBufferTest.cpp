// A stream over a text that it frees once read to its end.
#include <gtest/gtest.h>

#include <istream>
#include <iterator>
#include <string>

#include "support/SpentTextBuffer.h"

namespace {

std::string ReadToEnd(std::istream& in) {
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SpentTextBuffer, GivesTheTextWholeOnceThenNothing) {
  for (const std::string& text :
       {std::string(), std::string("<a>x</a>"), std::string("a\0b\n", 4), std::string(1 << 20, 'z')}) {
    SpentTextBuffer buffer(text);
    std::istream in(&buffer);
    EXPECT_EQ(ReadToEnd(in), text);
    in.clear();
    EXPECT_EQ(ReadToEnd(in), "");
    EXPECT_EQ(in.get(), std::char_traits<char>::eof());
  }
}

}  // namespace
