// The XML reader: how a document maps onto the tree, and the error box.
#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>

#include "BoxRecorder.h"
#include "DefaultBoxCaption.h"
#include "NotRegularFiles.h"
#include "ReadXml.h"
#include "TempDir.h"
#include "support/XmlReader.h"

namespace {

using boost::property_tree::ptree;

// One document covers the mapping: an element becomes a child named by its tag, its text the
// child's data, and its attributes children of a node named `<xmlattr>`.
TEST(XmlReader, MapsElementsAttributesAndText) {
  ptree tree = ReadXml(
      "<Root>\n"
      "  <Text>  two   words  </Text>\n"
      "  <Empty only=\"one\"/>\n"
      "  <Item>first<!-- dropped --></Item>\n"
      "  <Item>second</Item>\n"
      "  <Kana>\xe3\x81\x82</Kana>\n"
      "</Root>\n");

  // The document itself is the unnamed top node, so the root element is its single child.
  ASSERT_EQ(tree.size(), 1u);
  const ptree& root = tree.get_child("Root");
  // The spaces at both ends are dropped and each inner run of spaces shrinks to one.
  EXPECT_EQ(root.get<std::string>("Text"), "two words");

  const ptree& empty = root.get_child("Empty");
  EXPECT_EQ(empty.data(), "");
  // An element with attributes but no text has only the attribute node below it.
  ASSERT_EQ(empty.size(), 1u);
  const ptree& attributes = empty.get_child("<xmlattr>");
  ASSERT_EQ(attributes.size(), 1u);
  EXPECT_EQ(attributes.get<std::string>("only"), "one");

  std::vector<std::string> items;
  // Repeated tags stay separate children in document order, so they are collected by walking the
  // node; a lookup by name would give only one of them.
  for (const auto& child : root)
    if (child.first == "Item") {
      EXPECT_EQ(child.second.size(), 0u) << "comment left a child";
      items.push_back(child.second.data());
    }
  EXPECT_EQ(items, (std::vector<std::string>{"first", "second"}));

  // The tree keeps UTF-8; nothing is converted to code page 932 while reading.
  EXPECT_EQ(root.get<std::string>("Kana"), "\xe3\x81\x82");
  EXPECT_EQ(root.count("<xmlcomment>"), 0u);
}

// Gives levels elements, each the only child of the one before, all on one line. At 256 this is
// the deepest text accepted, and at 22000 it is the text that must be refused before it is parsed.
std::string Nested(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "<a>";
  for (int i = 0; i < levels; ++i) text += "</a>";
  return text;
}

// Far deeper than the parser's recursion survives.
const std::string kDeepNesting = "<?xml version=\"1.0\"?>\n" + Nested(22000);

TEST(XmlReader, ReadsElementsNestedToTheLimit) {
  boost::property_tree::ptree tree = ReadXml(Nested(256));
  std::string path = "a";
  // Adds 255 steps to the first, giving a path of 256 names. A tree with fewer levels would make
  // get_child throw, which fails the test.
  for (int i = 1; i < 256; ++i) path += ".a";
  EXPECT_EQ(tree.get_child(path).size(), 0u);
}

struct FailureCase {
  const char* label;
  const char* content;  // null: the file does not exist; "/": the path is a directory; "|device", "|fifo"
  // Zero when the file could not be opened, as there is no text to count lines in; otherwise
  // counted from 1.
  long line;
  // Null where the wording is the parser's own. The test then asks only that some text follows the
  // fixed beginning.
  const char* message;
};

class XmlReaderFailure : public testing::TestWithParam<FailureCase> {};

// Each case brings about one failure and then checks the whole outcome: the returned message, a
// single error box with the same text, and a tree left as it was.
TEST_P(XmlReaderFailure, ShowsOneBoxAndKeepsTheTree) {
  const FailureCase& c = GetParam();
  TempDir dir;
  std::string name = "definition.xml";
  std::string path = dir.Win(name);
  // Turns the null of the Missing case into an empty string so that the comparisons below work.
  // Reading content[0] of an empty string is defined and gives a NUL, so that case passes every
  // branch and no file is written.
  const std::string content = c.content ? c.content : "";
  const NotRegularFile special = content == "|device" ? DeviceFile()
                                 : content == "|fifo" ? FifoFile(dir)
                                                      : NotRegularFile{};
  // Writing a file below "definition.xml" turns that name into a directory, so the reader finds
  // something there that it cannot read as a file.
  if (content == "/")
    dir.Write("definition.xml/inside", "");
  else if (content[0] == '|') {
    // Skipped rather than failed, since not every system or file system lets the test make one.
    if (special.path.empty()) GTEST_SKIP() << "no FIFO could be made";
    path = NativePathToWin(special.path);
  } else if (c.content)
    dir.Write(name, c.content);

  CKVXXmlReader reader(path.c_str());
  // Put in before the failed read, so that a reader which clears or fills its tree too early is
  // caught by the last two checks.
  reader.tree.put("kept", "yes");
  // Fetched before the recorder exists, so nothing this call does can count towards the single box
  // expected below.
  const std::string noCaption = DefaultBoxCaption();
  BoxRecorder recorder;
  std::string message;
  EXPECT_FALSE(reader.Read(message));

  std::string expected =
      "XMLException Error at file \"" + path + "\", line " + std::to_string(c.line) + "\n  Message: ";
  if (c.message) expected += c.message;
  // Compares the beginning only, which suits both kinds of case. A message that is too short gives
  // a shorter substring and fails here without throwing.
  EXPECT_EQ(message.substr(0, expected.size()), expected);
  if (c.message) {
    EXPECT_EQ(message, expected);
  } else {
    EXPECT_GT(message.size(), expected.size()) << "the parser's message is missing";
  }

  // An ASSERT, because the next line takes element 0, which must not be touched when no box was
  // shown.
  ASSERT_EQ(recorder.boxes().size(), 1u);
  const RecordedBox& box = recorder.boxes()[0];
  EXPECT_EQ(box.text, message);
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_EQ(box.caption, noCaption) << "a box without a caption of its own";
  EXPECT_EQ(box.type, MB_ICONERROR);

  EXPECT_EQ(reader.tree.get<std::string>("kept"), "yes");
  EXPECT_EQ(reader.tree.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlReaderFailure,
    testing::Values(FailureCase{"Missing", nullptr, 0, "cannot open file"},
                    FailureCase{"Directory", "/", 0, "cannot open file"},
                    FailureCase{"Device", "|device", 0, "cannot open file: not a regular file"},
                    FailureCase{"Fifo", "|fifo", 0, "cannot open file: not a regular file"},
                    FailureCase{"UnclosedTag", "<Root>\n<A>\n</Root>\n", 4, nullptr},
                    FailureCase{"MissingEquals", "<Root>\n\n\n<A b\"1\"/></Root>", 4, nullptr},
                    FailureCase{"UnquotedValue", "<Root a=1/>", 1, nullptr},
                    FailureCase{"NestedTooDeeply", kDeepNesting.c_str(), 2, "elements nested deeper than 256 levels"},
                    FailureCase{"NulInText", "<Root>&#0;</Root>", 1, "a character reference to U+0000"},
                    FailureCase{"NulInAttribute", "<Root><A b=\"x&#x;y\"/></Root>", 1,
                                "a character reference to U+0000"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.label); });

// What the parser would take for well-formed.
const FailureCase kMalformed[] = {
    {"BadEntity", "<Settings>\n&bogus;</Settings>", 2, "bad entity '&bogus;'"},
    {"AmpersandAlone", "<Settings>fish & chips</Settings>", 1, "bad entity '&'"},
    {"EndTagOfAnother", "<a>\n\n</b>", 3, "end tag </b> does not close <a>"},
    {"EndTagOfNone", "<a/>\n</a>", 2, "end tag </a> closes no element"},
    {"AttributeTwice", "<Settings>\n<a x=\"1\" x=\"1\"/></Settings>", 2, "attribute x given twice"},
    {"LessThanInAttribute", "<Settings><a x=\"<\"/></Settings>", 1, "'<' in the value of attribute x"},
};

// The same checks over a second table. The prefixes Cases and Malformed keep the test names apart,
// and the table stands alone so that the next test can use it too.
INSTANTIATE_TEST_SUITE_P(Malformed, XmlReaderFailure, testing::ValuesIn(kMalformed),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.label); });

// The project file is read with its comments, to be written back.
TEST(XmlReader, AReadKeepingCommentsRefusesTheSame) {
  for (const FailureCase& c : kMalformed) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    dir.Write("project.3cf", c.content);
    CKVXXmlReader reader(dir.Win("project.3cf").c_str());
    BoxRecorder recorder;
    std::string message;
    // The second argument asks for comments to be kept. The checks made before parsing have to
    // hold in this mode as well, with the same line and wording.
    EXPECT_FALSE(reader.Read(message, true));
    EXPECT_EQ(message, "XMLException Error at file \"" + dir.Win("project.3cf") + "\", line " + std::to_string(c.line) +
                           "\n  Message: " + c.message);
    EXPECT_EQ(recorder.boxes().size(), 1u);
  }
}

// The parser condenses plain text only; the tree holds every text alike, so
// a file written from it reads back the same.
TEST(XmlReader, CondensesTheTextOfCdataAndCharacterReferences) {
  // The result has to be the same whether comments are kept or not.
  for (bool keepComments : {false, true}) {
    TempDir dir;
    // A is read as " two\n  lines " and B as "x\n\ty ". Both hold runs of white space and a blank
    // at an end, and so become "two lines" and "x y". The attribute of C is left alone: its
    // newline and its double space survive.
    dir.Write("a.xml",
              "<Root><A><![CDATA[ two\n  lines ]]></A><B>x&#10;&#9;y&#32;</B><C a=\"kept&#10;as  is\"/></Root>");
    CKVXXmlReader reader(dir.Win("a.xml").c_str());
    std::string message;
    ASSERT_TRUE(reader.Read(message, keepComments)) << message;
    EXPECT_EQ(reader.tree.get<std::string>("Root.A"), "two lines");
    EXPECT_EQ(reader.tree.get<std::string>("Root.B"), "x y");
    EXPECT_EQ(reader.tree.get<std::string>("Root.C.<xmlattr>.a"), "kept\nas  is");
  }
}

// The path names no existing file. What matters is that drive, backslashes and letter case appear
// unchanged in both the message and fileName.
TEST(XmlReader, UsesTheNameAsGiven) {
  CKVXXmlReader reader("C:\\nowhere\\file.xml");
  BoxRecorder recorder;
  std::string message;
  EXPECT_FALSE(reader.Read(message));
  EXPECT_EQ(message, "XMLException Error at file \"C:\\nowhere\\file.xml\", line 0\n  Message: cannot open file");
  EXPECT_EQ(reader.fileName, "C:\\nowhere\\file.xml");
}

TEST(XmlReader, SuccessLeavesTheMessageAlone) {
  TempDir dir;
  dir.Write("a.xml", "<A x=\"1\"/>");
  CKVXXmlReader reader(dir.Win("a.xml").c_str());
  // Any text will do, as long as a successful read that cleared or replaced it would be noticed.
  // Callers therefore cannot take an empty message as the sign of success; the return value is.
  std::string message = "untouched";
  EXPECT_TRUE(reader.Read(message));
  EXPECT_EQ(message, "untouched");
  EXPECT_EQ(reader.tree.get<int>("A.<xmlattr>.x"), 1);
}

}  // namespace
