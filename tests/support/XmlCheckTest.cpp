// What the XML readers check of a text before they parse it.
#include "xmlcheck.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Joins count copies of piece; a count of zero or less gives an empty text. The cases use it to
// build nesting of an exact depth.
std::string Repeat(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

struct NestingCase {
  const char* label;
  std::string text;
  bool deep;
  // Both count from 1. They are compared only when deep is true, so the zeros in the other cases
  // are mere fillers.
  long line, column;  // where the deep start tag begins
};

TEST(XmlCheck, FindsTheFirstStartTagBeyondTheLimit) {
  // The limit is 3, so the fourth open element is the first fault. In "one beyond" three tags of
  // three characters come before it, which puts it at column 10. In the quoted case `<a x='/>'>`
  // takes 10 characters, `<b y=">">` 9 and `<c>` 3, so `<d>` begins at column 23. A '>' or '/>'
  // taken from inside the quotes would shift the depth and miss it.
  const std::vector<NestingCase> cases = {
      {"at the limit", Repeat("<a>", 3) + Repeat("</a>", 3), false, 0, 0},
      {"one beyond", Repeat("<a>", 4), true, 1, 10},
      {"on a later line", "<r>\n <a>\n  <b x='>'>\n   <c/>\n   <d>", true, 5, 4},
      {"empty elements do not nest", "<r>" + Repeat("<e/><f a=\"/\" />", 20) + "</r>", false, 0, 0},
      {"closed siblings do not add up", Repeat("<a><b></b></a>", 20), false, 0, 0},
      {"quoted '>' and '/>' stay in the value", "<a x='/>'><b y=\">\"><c><d>", true, 1, 23},
      {"comments, CDATA, instructions and declarations are skipped",
       "<?xml version='1.0'?><!DOCTYPE r><r><!-- <a><a><a> --><![CDATA[<a><a><a>]]><?pi <a><a> ?></r>", false, 0, 0},
      {"a tag left open at the end is the parser's", "<a><b><c><d", false, 0, 0},
  };
  for (const NestingCase& c : cases) {
    // Both entry points must agree on depth: the full check has to find the same tag at the same
    // place as the check that looks at nesting alone.
    for (bool strict : {false, true}) {
      SCOPED_TRACE(std::string(c.label) + (strict ? ", all checks" : ", depth only"));
      const XmlFault fault = strict ? FindXmlFault(c.text, 3) : FindDeepNesting(c.text, 3);
      // An ASSERT, since line, column and message mean nothing once the kind is wrong. It ends the
      // whole test, so later cases do not run.
      ASSERT_EQ(c.deep ? XmlFaultKind::kTooDeep : XmlFaultKind::kNone, fault.kind) << fault.message;
      if (!c.deep) continue;
      EXPECT_EQ(c.line, fault.line);
      EXPECT_EQ(c.column, fault.column);
      EXPECT_EQ("elements nested deeper than 3 levels", fault.message);
    }
  }
}

struct FaultCase {
  const char* text;
  // Where the fault begins, counted from 1: the '&' of an entity, the '<' of an end tag, the
  // second name of a repeated attribute, or the '<' inside a value.
  long line, column;
  const char* message;  // null: well-formed, nothing found
};

TEST(XmlCheck, FindsWhatTheParserLetsThrough) {
  // The first fault in the text wins: in "<a>\n</b>&bogus;" the end tag is reported and the entity
  // after it is not. U+10FFFF is the last code point accepted and 110000 the first refused.
  // Attribute names are case-sensitive, so x and X may stand together. An end tag has to close the
  // innermost open element, which is why `<a><b></a></b>` fails at column 7.
  const std::vector<FaultCase> cases = {
      {"<Settings>&bogus;</Settings>", 1, 11, "bad entity '&bogus;'"},
      {"<a>\n  fish & chips</a>", 2, 8, "bad entity '&'"},
      {"<a>&amp</a>", 1, 4, "bad entity '&amp'"},
      {"<a>&#1a;</a>", 1, 4, "bad entity '&#1a;'"},
      {"<a>&#x110000;</a>", 1, 4, "bad entity '&#x110000;'"},
      {"<a x=\"&bogus;\"/>", 1, 7, "bad entity '&bogus;'"},
      {"<a>\n</b>", 2, 1, "end tag </b> does not close <a>"},
      {"<a><b></a></b>", 1, 7, "end tag </a> does not close <b>"},
      {"<a/></a>", 1, 5, "end tag </a> closes no element"},
      {"<a>\n</b>&bogus;", 2, 1, "end tag </b> does not close <a>"},
      {"<a x=\"1\" y='2'\n   x='3'/>", 2, 4, "attribute x given twice"},
      {"<a x=\"a<b\"/>", 1, 8, "'<' in the value of attribute x"},
      // Well-formed: nothing found.
      {"<a x='&lt;&gt;&amp;&quot;&apos;&#60;&#x3C;' y=\"'>\">&lt;&gt;&amp;&quot;&apos;&#1234;&#x10FFFF;</a>", 0, 0,
       nullptr},
      {"<?xml version=\"1.0\"?>\n<!DOCTYPE a [ <!ENTITY e \"&f; </b>\"> ]>\n<a\n  x = \"1\"\tX='1'></a\n>", 0, 0,
       nullptr},
      {"<a><!-- &bogus; </b> --><![CDATA[ & </b> <c x='1' x='2'> ]]><?pi & </b> ?></a>", 0, 0, nullptr},
      {"<a:b.c-d><e_f/></a:b.c-d>", 0, 0, nullptr},
      // Quotes quote attribute values only: the parser reads them in names as they stand.
      {"<a'b x=\"'\"><c'd e=\"1\"/></a'b>", 0, 0, nullptr},
      {"<a'b x=\"'\"><c e=\"&bogus;\"/></a'b>", 1, 18, "bad entity '&bogus;'"},
      // An element left open at the end: the parser says so itself.
      {"<a>\n<b>\n</a>", 0, 0, nullptr},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Run with the limit the program defines rather than a small one, so that nesting cannot be
    // the fault found in these shallow texts.
    const XmlFault fault = FindXmlFault(c.text, kMaxXmlNesting);
    EXPECT_EQ(c.message ? XmlFaultKind::kMalformed : XmlFaultKind::kNone, fault.kind) << fault.message;
    // Well-formed cases stop here; there is no position or message to compare.
    if (!c.message) continue;
    EXPECT_EQ(c.message, fault.message);
    EXPECT_EQ(c.line, fault.line);
    EXPECT_EQ(c.column, fault.column);
    // The same malformed text must pass the depth-only check, which reports nothing but nesting. A
    // caller that uses it still has to expect bad entities and mismatched end tags.
    EXPECT_EQ(XmlFaultKind::kNone, FindDeepNesting(c.text, kMaxXmlNesting).kind) << "the depth-only check stays so";
  }
}

// The parser reads these as a NUL, in text and in attribute values; comments,
// CDATA sections and processing instructions hold no references.
TEST(XmlCheck, FindsReferencesToNul) {
  // A reference without digits, `&#;` or `&#x;`, counts as zero just like `&#0;` and `&#x0000;`.
  // The value decides and not the leading zeros, so `&#00001;` passes. With two such references
  // the earlier one is reported, here the one in the attribute at column 7.
  const std::vector<FaultCase> cases = {
      {"<a>&#0;</a>", 1, 4, "a character reference to U+0000"},
      {"<a>\n x&#x0000;</a>", 2, 3, "a character reference to U+0000"},
      {"<a b='1&#;'/>", 1, 8, "a character reference to U+0000"},
      {"<a b=\"&#x;\">&#0;</a>", 1, 7, "a character reference to U+0000"},
      {"<a><!-- &#0; --><![CDATA[&#0;]]><?pi &#0; ?>&#00001;</a>", 0, 0, nullptr},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.text);
    const XmlFault fault = FindXmlFault(c.text, kMaxXmlNesting);
    // These have a kind of their own, apart from kMalformed, so a caller can tell a NUL reference
    // from a bad entity.
    EXPECT_EQ(c.message ? XmlFaultKind::kNul : XmlFaultKind::kNone, fault.kind) << fault.message;
    if (!c.message) continue;
    EXPECT_EQ(c.message, fault.message);
    EXPECT_EQ(c.line, fault.line);
    EXPECT_EQ(c.column, fault.column);
  }
}

}  // namespace
