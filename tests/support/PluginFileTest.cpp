/*
 * Loads small XML definition files and checks the fields and the message that come out. Each test
 * writes its file into a temporary directory and passes Load the Windows form of the path; tests
 * that use macros first set the directories on the services object. A successful load takes the
 * class name from the root's attribute and the other values from its direct children. A failed one
 * returns false, still sets the path, leaves the earlier values alone and describes the place and
 * the reason in the message.
 */
#include "support/TARNpPluginFile.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakePluginServices.h"
#include "TempDir.h"

namespace {

class PluginFile : public ::testing::Test {
protected:
  FakePluginServices services;
  TempDir dir;
  CTARNpPluginFile file;
  std::string message;
};

TEST_F(PluginFile, ReadsTheRecognisedChildrenWithMacrosExpanded) {
  services.configPath = "C:\\cfg";
  services.rootPath = "C:\\root";
  // The root may have any name. StyleSheet comes twice and the later one wins. The lower-case
  // dllfile and the VelmFile inside Nested must not count, as names match by case and only direct
  // children are read.
  dir.Write("def.xml",
            "<?xml version=\"1.0\"?>\n<!-- any root name -->\n<Anything class=\"CWisp\">\n"
            "  <DllFile>$(ORU_ROOT)\\Wisp.dll</DllFile>\n"
            "  <VelmFile>$(ORU_CFG_BRV)\\Wisp\\def.xml</VelmFile>\n"
            "  <CompilerDir>C:\\compilers</CompilerDir>\n"
            "  <KernelPlugin>Kernel.dll</KernelPlugin>\n"
            "  <StyleSheet>first.xsl</StyleSheet>\n"
            "  <StyleSheet>$(ORU_CFG)\\second.xsl</StyleSheet>\n"
            "  <dllfile>ignored</dllfile>\n"
            "  <Nested><VelmFile>ignored</VelmFile></Nested>\n"
            "</Anything>\n");
  ASSERT_TRUE(file.Load(dir.Win("def.xml").c_str(), message));
  EXPECT_EQ(dir.Win("def.xml"), file.path);
  EXPECT_EQ("CWisp", file.className);
  EXPECT_EQ("C:\\root\\Wisp.dll", file.dllFile);
  EXPECT_EQ("C:\\cfg\\Brevo\\Wisp\\def.xml", file.velmFile);
  EXPECT_EQ("C:\\compilers", file.compilerDir);
  EXPECT_EQ("Kernel.dll", file.kernelPlugin);
  EXPECT_EQ("C:\\cfg\\second.xsl", file.styleSheet);
  EXPECT_EQ("", message);
}

TEST_F(PluginFile, EmptyElementGivesAnEmptyValue) {
  dir.Write("def.xml", "<Root><VelmFile/><StyleSheet>s.xsl</StyleSheet></Root>");
  // Set beforehand to show that an element that is present but empty overwrites the old value.
  file.velmFile = "before";
  ASSERT_TRUE(file.Load(dir.Win("def.xml").c_str(), message));
  EXPECT_EQ("", file.velmFile);
  EXPECT_EQ("s.xsl", file.styleSheet);
}

TEST_F(PluginFile, MissingFileNamesTheExpandedPathAtLineZero) {
  // This directory is never created, so opening fails after the macro has been expanded.
  services.configPath = dir.Win("cfg");
  file.velmFile = "kept";
  ASSERT_FALSE(file.Load("$(ORU_CFG)\\missing.xml", message));
  std::string expanded = dir.Win("cfg") + "\\missing.xml";
  EXPECT_EQ(expanded, file.path);
  EXPECT_EQ("XMLException Error at file \"" + expanded + "\", line 0, column 0\n   Message: Failed to open file",
            message);
  EXPECT_EQ("kept", file.velmFile);
}

TEST_F(PluginFile, MalformedFileGivesTinyXmlLocationAndDescription) {
  dir.Write("bad.xml", "<Root>\n  <VelmFile>x</Velm>\n</Root>\n");
  file.styleSheet = "kept";
  ASSERT_FALSE(file.Load(dir.Win("bad.xml").c_str(), message));
  // Position 0 makes this a check of how the message begins. The column is left open, and only the
  // line is fixed.
  EXPECT_EQ(0u, message.find("XMLException Error at file \"" + dir.Win("bad.xml") + "\", line 2, column "));
  EXPECT_NE(std::string::npos, message.find("\n   Message: Error reading end tag."));
  EXPECT_EQ("kept", file.styleSheet);
}

// Gives elements one inside the other, not side by side; 0 levels give an empty text.
std::string Nested(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "<a>";
  for (int i = 0; i < levels; ++i) text += "</a>";
  return text;
}

struct FailureCase {
  const char* label;
  const char* name;  // written with `content`; a name ending in '/' is made a directory
  std::string content;
  std::string expected;  // after the path: line, column and message
};

TEST_F(PluginFile, FailuresNameTheirReasonAndKeepTheValues) {
  const std::vector<FailureCase> cases = {
      {"a directory", "dir/", "", "line 0, column 0\n   Message: Failed to open file"},
      {"an empty file", "empty.xml", "", "line 0, column 0\n   Message: Error document empty."},
      {"no element", "bare.xml", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n",
       "line 0, column 0\n   Message: the file holds no element"},
      {"nested too deeply", "deep.xml", "<?xml version=\"1.0\"?>\r\n<Root>" + Nested(38000) + "</Root>",
       "line 2, column 772\n   Message: elements nested deeper than 256 levels"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::string name = c.name;
    if (name.back() == '/') {
      name.pop_back();
      // Writing a file inside is what creates the directory; Load is then given the directory
      // itself.
      dir.Write(name + "/inside.xml", "<Root/>");
    } else {
      dir.Write(name, c.content);
    }
    // `file` and `message` are shared by all the cases, so both are set anew for each one.
    file.styleSheet = "kept";
    message.clear();
    ASSERT_FALSE(file.Load(dir.Win(name).c_str(), message));
    EXPECT_EQ("XMLException Error at file \"" + dir.Win(name) + "\", " + c.expected, message);
    EXPECT_EQ(dir.Win(name), file.path);
    EXPECT_EQ("kept", file.styleSheet);
  }
}

TEST_F(PluginFile, ReadsAFileNestedToTheLimitWithItsLineEnds) {
  // Root and 255 levels inside it make exactly the 256 that are allowed.
  dir.Write("def.xml", "<Root>\r\n<StyleSheet>s.xsl</StyleSheet>\r" + Nested(255) + "\r\n</Root>\r\n");
  ASSERT_TRUE(file.Load(dir.Win("def.xml").c_str(), message)) << message;
  EXPECT_EQ("s.xsl", file.styleSheet);
  dir.Write("bad.xml", "<Root>\r\n\r\n<VelmFile>x</Velm>\r\n</Root>");
  ASSERT_FALSE(file.Load(dir.Win("bad.xml").c_str(), message));
  EXPECT_NE(std::string::npos, message.find("\", line 3, column ")) << message;
}

}  // namespace
