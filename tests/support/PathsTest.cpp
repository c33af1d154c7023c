/*
 * Checks the expansion of a macro at the start of a path, and the functions that take paths apart
 * and join them again. The macro tests set the host's directories on a shared fixture before they
 * expand anything, while the path part tests work on text alone. Tables pair an input with its
 * expected text, and a failure names the input. The last test repeats the splitting with
 * double-byte characters that contain the backslash byte.
 */
#include "support/Paths.h"

#include <gtest/gtest.h>

#include "FakePluginServices.h"

namespace {

struct Case {
  const char* input;
  const char* expected;
};

class PathMacros : public ::testing::Test {
protected:
  // ExpandPathMacros is not handed this object. It has to exist while a test runs for its paths to
  // be used.
  FakePluginServices services;
};

// A macro counts when it starts the path, matches in case, and is followed by a backslash or the
// end of the text. So "$(ORU_CFG)" becomes "C:\cfg", but "$(ORU_CFG)x.xml" and "$(ORU_CFG)/x.xml"
// stay as they are.
TEST_F(PathMacros, ExpandOnlyAWholeLeadingMacro) {
  services.rootPath = "C:\\root";
  services.configPath = "C:\\cfg";
  const Case cases[] = {
      {"$(ORU_ROOT)\\x", "C:\\root\\x"},
      {"$(ORU_CFG)\\x.xml", "C:\\cfg\\x.xml"},
      {"$(ORU_CFG_BRV)\\a\\b.xml", "C:\\cfg\\Brevo\\a\\b.xml"},
      {"$(ORU_CFG_AMP)\\a", "C:\\cfg\\Amplo\\a"},
      {"$(ORU_CFG)", "C:\\cfg"},
      {"$(oru_cfg)\\a", "$(oru_cfg)\\a"},
      {"$(ORU_CFG)x.xml", "$(ORU_CFG)x.xml"},
      {"a\\$(ORU_CFG)\\x.xml", "a\\$(ORU_CFG)\\x.xml"},
      {"$(ORU_CFG)/x.xml", "$(ORU_CFG)/x.xml"},
      {"C:\\plain\\path.txt", "C:\\plain\\path.txt"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, ExpandPathMacros(c.input)) << "input " << c.input;
}

// Replacing the macro with nothing would turn "$(ORU_ROOT)\x" into "\x", a different but valid
// path.
TEST_F(PathMacros, EmptyHostPathLeavesTheMacro) {
  services.rootPath = "";
  services.configPath = "";
  const char* paths[] = {"$(ORU_ROOT)\\x", "$(ORU_CFG)\\x", "$(ORU_CFG_BRV)\\x", "$(ORU_CFG_AMP)\\x"};
  for (const char* path : paths) EXPECT_EQ(path, ExpandPathMacros(path));
}

TEST_F(PathMacros, ReplacementEndingInBackslashKeepsBoth) {
  services.configPath = "C:\\cfg\\";
  EXPECT_EQ("C:\\cfg\\\\x", ExpandPathMacros("$(ORU_CFG)\\x"));
}

TEST(PathMacrosWithoutPlugin, LeaveThePathAlone) { EXPECT_EQ("$(ORU_ROOT)\\x", ExpandPathMacros("$(ORU_ROOT)\\x")); }

// The cut is at the last backslash, which is dropped; a slash does not separate.
TEST(PathParts, DirectoryPart) {
  const Case cases[] = {
      {"C:\\a\\b.txt", "C:\\a"}, {"b.txt", ""}, {"C:\\a\\", "C:\\a"}, {"C:\\a/b\\c", "C:\\a/b"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, GetDirectoryPart(c.input)) << "input " << c.input;
}

TEST(PathParts, FileNamePart) {
  const Case cases[] = {{"C:\\a\\b.txt", "b.txt"}, {"b.txt", "b.txt"}, {"C:\\a\\", ""}, {"C:\\a/b", "a/b"}};
  for (const Case& c : cases) EXPECT_EQ(c.expected, GetFileNamePart(c.input)) << "input " << c.input;
}

// Only a dot inside the file name counts, and not one that begins it: "dir.old" and ".profile"
// give nothing.
TEST(PathParts, Extension) {
  const Case cases[] = {
      {"C:\\dir.old\\file", ""}, {"C:\\a\\.profile", ""}, {"C:\\a\\b.tar.gz", "gz"},
      {"C:\\a\\b.3cf", "3cf"},   {"C:\\a\\file.", ""},    {"x.XML", "XML"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, GetExtension(c.input)) << "input " << c.input;
}

// Just the last extension goes, and a dot with nothing after it stays.
TEST(PathParts, RemoveExtension) {
  const Case cases[] = {
      {"b.tar.gz", "b.tar"}, {"file.", "file."}, {".profile", ".profile"}, {"plain", "plain"}, {"Wisp.dll", "Wisp"}};
  for (const Case& c : cases) EXPECT_EQ(c.expected, RemoveExtension(c.input)) << "input " << c.input;
}

// Four backslashes give five parts. The empty ones are kept, or joining could not restore the
// doubled and the final backslash.
TEST(PathParts, SplitAndJoinAreInverse) {
  std::vector<std::string> parts = SplitPath("C:\\a\\\\b\\");
  EXPECT_EQ((std::vector<std::string>{"C:", "a", "", "b", ""}), parts);
  EXPECT_EQ("C:\\a\\\\b\\", JoinPath(parts));
  EXPECT_EQ("", JoinPath({}));
}

// 表 (0x95 0x5C) and ソ (0x83 0x5C) end in the byte of the backslash.
TEST(PathParts, ABackslashInsideADoubleByteCharacterSeparatesNothing) {
  const std::string hyo = "\x95\x5C";
  const std::string so = "\x83\x5C";
  // Four 0x5C bytes, but two are trail bytes, so there are three parts.
  EXPECT_EQ((std::vector<std::string>{"C:", hyo, so + ".txt"}), SplitPath("C:\\" + hyo + "\\" + so + ".txt"));
  EXPECT_EQ("C:\\" + hyo, GetDirectoryPart("C:\\" + hyo + "\\" + so));
  EXPECT_EQ(so, GetFileNamePart("C:\\" + hyo + "\\" + so));
  EXPECT_EQ(hyo, GetFileNamePart(hyo));
  EXPECT_EQ("txt", GetExtension("C:\\" + so + ".txt"));
  EXPECT_EQ(so + "\\", JoinPath(SplitPath(so + "\\")));
}

}  // namespace
