// The nesting guard of the XML readers.
#include "support/XmlNesting.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string Repeat(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

struct NestingCase {
  const char* label;
  std::string text;
  bool deep;
  // Line and column both start at 1.
  TextPosition position;  // where the deep start tag begins
};

TEST(XmlNesting, FindsTheFirstStartTagBeyondTheLimit) {
  const std::vector<NestingCase> cases = {
      {"at the limit", Repeat("<a>", 3) + Repeat("</a>", 3), false, {}},
      {"one beyond", Repeat("<a>", 4), true, {1, 10}},
      {"on a later line", "<r>\n <a>\n  <b x='>'>\n   <c/>\n   <d>", true, {5, 4}},
      {"empty elements do not nest", "<r>" + Repeat("<e/><f a=\"/\" />", 20) + "</r>", false, {}},
      {"closed siblings do not add up", Repeat("<a><b></b></a>", 20), false, {}},
      {"quoted '>' and '/>' stay in the value", "<a x='/>'><b y=\">\"><c><d>", true, {1, 23}},
      {"comments, CDATA, instructions and declarations are skipped",
       "<?xml version='1.0'?><!DOCTYPE r><r><!-- <a><a><a> --><![CDATA[<a><a><a>]]><?pi <a><a> ?></r>", false, {}},
      {"a tag left open at the end is the parser's", "<a><b><c><d", false, {}},
  };
  for (const NestingCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Preset to values no case expects, so a deep result that leaves the position unset fails.
    // Where nothing is too deep, the position is not compared.
    TextPosition position{-1, -1};
    ASSERT_EQ(c.deep, FindDeepNesting(c.text, 3, position));
    if (!c.deep) continue;
    EXPECT_EQ(c.position.line, position.line);
    EXPECT_EQ(c.position.column, position.column);
  }
}

TEST(XmlNesting, MessageNamesTheLimit) {
  EXPECT_EQ("elements nested deeper than 256 levels", DeepNestingMessage(kMaxXmlNesting));
}

}  // namespace
