// Start, finish and the information queries through a host session.
#include <gtest/gtest.h>

#include "PluginFixture.h"
#include "afxmodule.h"

namespace {

using Start = PluginSession;

// The nine lines are read by position, so a new query in the session's `info` shifts the indexes
// here.
TEST_F(Start, InfoReportsTheResourcesAndVersionTexts) {
  SessionResult result = Run("info");
  std::vector<std::string> info = LinesStartingWith(result.lines, "info ");
  ASSERT_EQ(9u, info.size()) << Joined(result.lines);
  EXPECT_EQ("info api 110", info[0]);
  EXPECT_EQ("info text 1 BLE", info[1]);
  EXPECT_EQ("info text 2 Wisp BLE Configuration Plug-in", info[2]);
  EXPECT_EQ("info text 3 1.2.0", info[3]);
  // Texts 4 and 5 only have to hold something: a line that ends right after the number means an
  // empty text.
  EXPECT_NE("info text 4 ", info[4]);
  EXPECT_NE("info text 5 ", info[5]);
  // The prefix is 12 characters long, so index 12 is the text's first one. The size is asserted
  // first because the index relies on it.
  ASSERT_EQ(std::string("info text 6 ").size() + 38, info[6].size());
  EXPECT_EQ('{', info[6][12]);
  EXPECT_EQ('}', info[6].back());
  EXPECT_EQ("info icon 1002 16x16", info[7]);
  EXPECT_EQ("info bitmap 1003 16x16", info[8]);
  EXPECT_EQ(1u, LinesStartingWith(result.lines, "= GetSmallIcon icon").size()) << Joined(result.lines);
  EXPECT_EQ(1u, LinesStartingWith(result.lines, "= GetBitmap bitmap").size()) << Joined(result.lines);
}

// One unusable definition file. `content` is written only for a plain file; the missing one and
// the directory leave it empty.
struct DefinitionFileCase {
  const char* label;
  const char* name;  // a name ending in '/' is made a directory
  std::string content;
  std::string reason;  // after the path in TinyXML's error text
};

// Nested(2) gives <a><a></a></a>, all on one line, so a column in an error message can be computed
// from the depth.
std::string Nested(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "<a>";
  for (int i = 0; i < levels; ++i) text += "</a>";
  return text;
}

TEST_F(Start, UnreadableDefinitionFileShowsOneBoxAndTheStartStillSucceeds) {
  // An opening tag takes 3 characters, so 256 of them fill columns 1 to 768 and the first one too
  // deep starts at column 769.
  const std::vector<DefinitionFileCase> cases = {
      {"missing", "missing.xml", "", "line 0, column 0\\n   Message: Failed to open file"},
      {"a directory", "dir/", "", "line 0, column 0\\n   Message: Failed to open file"},
      {"no element", "bare.xml", "<?xml version=\"1.0\"?>", "line 0, column 0\\n   Message: the file holds no element"},
      {"nested too deeply", "deep.xml", Nested(38000),
       "line 1, column 769\\n   Message: elements nested deeper than 256 levels"},
  };
  for (const DefinitionFileCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::string name = c.name;
    if (name.back() == '/') {
      name.pop_back();
      // The file inside is there so that the directory exists; the path given to the plug-in is
      // the directory itself.
      dir.Write(name + "/WispPlugin.xml", "<Plugin/>");
    } else if (name != "missing.xml") {
      dir.Write(name, c.content);
    }
    options.pluginDef = dir.Native(name);
    // Two starts in one session must show a single box between them, yet both report 0.
    SessionResult result = Run("start; start", kPluginFailure);  // the box is a warning
    std::vector<std::string> boxes = LinesStartingWith(result.lines, "box ");
    ASSERT_EQ(1u, boxes.size()) << Joined(result.lines);
    std::string path = dir.Win(name);
    // The whole line is compared. The path stands in it twice in its Windows form, and line breaks
    // appear as a backslash and an n, which keeps a box on one line.
    EXPECT_EQ("box warning ok Error: File " + path + "\\nMessage: XMLException Error at file \"" + path + "\", " +
                  c.reason + " -> ok",
              boxes[0]);
    EXPECT_EQ(2u, LinesStartingWith(result.lines, "= TARNpStartPlugin 0").size());
  }
}

// The four commands go through different calls into the plug-in. A handle left on the plug-in's
// module would make the host look for its own resources there.
TEST_F(Start, ResourceHandleIsTheHostsAgainAfterEveryCall) {
  HINSTANCE before = AfxGetResourceHandle();
  Run("info; new; check; value CFG_WISP_MTU");
  EXPECT_EQ(before, AfxGetResourceHandle());
}

}  // namespace
