// The configuration values and the Middle-Wisp section of the project file.
#include "document/MWispConfigs.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "FailedReplacement.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAreArray;

namespace {

// Checks how the configuration values travel between memory and the project file. A typical test
// writes a small XML file into the temporary directory, sets the values by hand, calls
// WriteSection or ReadSection on the path, then compares the file's text, the values and the
// recorded message boxes. Others fill the values from a definition or reset them, to tell the
// definition's defaults from the built-in ones. The writes take their versions from this constant,
// in the order file, plug-in, two reserved numbers, library.
const SectionVersions kWritten = {100, 101, 0, 0, 123};

class ConfigsTest : public DocumentTest {
protected:
  // Refers into the fixture's document, so a definition loaded with LoadDefinition changes the
  // very values the tests look at.
  CMWispConfigs& configs = document.configs;

  // Tests also call this just before a read, with values the file does not hold, so that a value
  // the read failed to set shows up.
  void SetValues(bool use, int32_t devices, int32_t attributes, int32_t mtu, int32_t interval) {
    configs.use = use;
    configs.maxConnectedDevices = devices;
    configs.maxGattAttributes = attributes;
    configs.mtu = mtu;
    configs.rpaInterval = interval;
  }
  // The order is that of SetValues' parameters and of each expected list: devices, attributes,
  // MTU, interval.
  std::vector<int32_t> Numbers() const {
    return {configs.maxConnectedDevices, configs.maxGattAttributes, configs.mtu, configs.rpaInterval};
  }
  // A project file whose section holds `general` inside its General element.
  // Marks the file in a way a replacement must keep: a mode of its own on
  // POSIX, the hidden attribute on Windows, which has no modes.
  void GiveOwnMode(const std::string& name) {
#ifdef _WIN32
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(SetFileAttributesA(dir.Win(name).c_str(), FILE_ATTRIBUTE_HIDDEN));
#else
    // Under the common umask of 022 a new file gets 0644, so 0640 tells a kept mode from a fresh
    // one.
    std::filesystem::permissions(dir.Native(name), std::filesystem::perms(0640));
#endif
  }
  bool HasOwnMode(const std::string& name) const {
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesA(dir.Win(name).c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first check a missing file would
    // count as hidden.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
#else
    return std::filesystem::status(dir.Native(name)).permissions() == std::filesystem::perms(0640);
#endif
  }
  // `attributes` is pasted directly behind the name attribute, so it must be empty or begin with a
  // space.
  std::string ProjectWith(const std::string& attributes, const std::string& general) {
    return Write("project.3cf", "<OruProject><Host/><Middle-Wisp name=\"Wisp\"" + attributes + "><General>" + general +
                                    "</General></Middle-Wisp></OruProject>");
  }
};

TEST_F(ConfigsTest, WritesTheSectionLastWithItsExactLayout) {
  // The input has a comment before the root and one inside it, and text next to an element, to
  // show that the host's content survives the new layout.
  std::string path = Write("project.3cf",
                           "<?xml version=\"1.0\"?>\n<!-- saved by the host -->\n"
                           "<OruProject version=\"3\"><!-- the host's -->"
                           "<Target cpu=\"RA\">text <Core id=\"0\"/></Target></OruProject>\n");
  SetValues(true, 3, 30, 185, 600);
  ASSERT_TRUE(configs.WriteSection(path.c_str(), kWritten));
  // The whole file is compared, so indentation counts too. The text beside Core gets a line of its
  // own without its trailing space, and the two reserved versions appear nowhere.
  EXPECT_EQ(Read("project.3cf"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<!-- saved by the host -->\n"
            "<OruProject version=\"3\">\n"
            "  <!-- the host's -->\n"
            "  <Target cpu=\"RA\">\n"
            "    text\n"
            "    <Core id=\"0\"/>\n"
            "  </Target>\n"
            "  <Middle-Wisp name=\"Wisp\" fileversion=\"100\" pluginversion=\"101\" libversion=\"123\">\n"
            "    <General>\n"
            "      <CFG_WISP_USE>true</CFG_WISP_USE>\n"
            "      <Basic>\n"
            "        <CFG_WISP_MAX_CON_DEV_NUM>3</CFG_WISP_MAX_CON_DEV_NUM>\n"
            "        <CFG_WISP_MAX_GATT_ATTR_NUM>30</CFG_WISP_MAX_GATT_ATTR_NUM>\n"
            "        <CFG_WISP_MTU>185</CFG_WISP_MTU>\n"
            "        <CFG_WISP_RPA_INTERVAL>600</CFG_WISP_RPA_INTERVAL>\n"
            "      </Basic>\n"
            "    </General>\n"
            "  </Middle-Wisp>\n"
            "</OruProject>\n");
  EXPECT_TRUE(boxes.texts().empty());
}

TEST_F(ConfigsTest, ReadsBackWhatItWrote) {
  std::string path = Write("project.3cf", "<OruProject/>");
  SetValues(true, 3, 30, 185, 600);
  ASSERT_TRUE(configs.WriteSection(path.c_str(), kWritten));
  // Clears what was written, so that the values checked below can only come from the file.
  SetValues(false, 0, 0, 0, 0);
  // The core id is not part of the section: a successful read sets it back to 0 instead of keeping
  // 7.
  configs.selectedCoreId = 7;
  SectionVersions versions = {1, 2, -1, -2, 3};
  ASSERT_TRUE(configs.ReadSection(path.c_str(), versions));
  EXPECT_TRUE(configs.use);
  EXPECT_THAT(Numbers(), ElementsAre(3, 30, 185, 600));
  EXPECT_EQ(configs.selectedCoreId, 0);
  EXPECT_EQ(versions.fileVersion, 100);
  EXPECT_EQ(versions.pluginVersion, 101);
  EXPECT_EQ(versions.libVersion, 123);
  // The reserved numbers are not in the file, and the read leaves the caller's own in place.
  EXPECT_EQ(versions.reserved1, -1);
  EXPECT_EQ(versions.reserved2, -2);
}

TEST_F(ConfigsTest, ASecondWriteAppendsASecondSectionAndReadingTakesTheFirst) {
  std::string path = Write("project.3cf", "<OruProject/>");
  // No number is shared by the two writes, so each value found later names the write it came from.
  SetValues(false, 1, 11, 101, 61);
  ASSERT_TRUE(configs.WriteSection(path.c_str(), kWritten));
  SetValues(true, 2, 22, 202, 62);
  ASSERT_TRUE(configs.WriteSection(path.c_str(), kWritten));

  std::string text = Read("project.3cf");
  // The closing "<" makes the number match whole: 101 would otherwise also be found at the start
  // of 1015.
  std::size_t first = text.find("<CFG_WISP_MTU>101<");
  std::size_t second = text.find("<CFG_WISP_MTU>202<");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second);

  SectionVersions versions = {};
  ASSERT_TRUE(configs.ReadSection(path.c_str(), versions));
  EXPECT_FALSE(configs.use);
  EXPECT_THAT(Numbers(), ElementsAre(1, 11, 101, 61));
}

// A newer plug-in's section: what this plug-in does not know of it is
// written back where it was, around the values it writes anew; a reload
// keeps it, a reset (a new project) drops it.
TEST_F(ConfigsTest, WhatTheSectionHoldsThatThisPluginDoesNotKnowIsWrittenBack) {
  // Something unknown sits at each level: an attribute and a comment in the section, an element in
  // General and one in Basic, an attribute on the known MTU element, and a whole Advanced group.
  // Two known numbers are left out on purpose.
  const std::string newer =
      "<OruProject><Middle-Wisp name=\"Wisp\" fileversion=\"100\" pluginversion=\"300\" libversion=\"130\" "
      "mode=\"fast\"><!-- by the newer one -->"
      "<General><CFG_WISP_USE>true</CFG_WISP_USE><CFG_WISP_NEW>7</CFG_WISP_NEW>"
      "<Basic><CFG_WISP_MAX_CON_DEV_NUM>3</CFG_WISP_MAX_CON_DEV_NUM><CFG_WISP_PHY>2M</CFG_WISP_PHY>"
      "<CFG_WISP_MTU unit=\"byte\">185</CFG_WISP_MTU></Basic>"
      "<Advanced><CFG_WISP_ADV_TX>-4</CFG_WISP_ADV_TX></Advanced></General></Middle-Wisp></OruProject>";
  SectionVersions versions = {};
  ASSERT_TRUE(configs.ReadSection(Write("newer.3cf", newer).c_str(), versions));
  // The read reports the file's own 300, while the write below puts the 101 of kWritten in its
  // place.
  EXPECT_EQ(versions.pluginVersion, 300);
  // 25 and 900 are the defaults of the two elements the file lacks.
  EXPECT_THAT(Numbers(), ElementsAre(3, 25, 185, 900));
  configs.mtu = 200;
  // Known elements keep their places and the missing ones are fitted in: the attribute count comes
  // after CFG_WISP_PHY and just before the MTU, the interval at the end of Basic. The MTU changes
  // to 200 but keeps its unit attribute.
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<OruProject>\n"
      "  <Target/>\n"
      "  <Middle-Wisp name=\"Wisp\" fileversion=\"100\" pluginversion=\"101\" libversion=\"123\" mode=\"fast\">\n"
      "    <!-- by the newer one -->\n"
      "    <General>\n"
      "      <CFG_WISP_USE>true</CFG_WISP_USE>\n"
      "      <CFG_WISP_NEW>7</CFG_WISP_NEW>\n"
      "      <Basic>\n"
      "        <CFG_WISP_MAX_CON_DEV_NUM>3</CFG_WISP_MAX_CON_DEV_NUM>\n"
      "        <CFG_WISP_PHY>2M</CFG_WISP_PHY>\n"
      "        <CFG_WISP_MAX_GATT_ATTR_NUM>25</CFG_WISP_MAX_GATT_ATTR_NUM>\n"
      "        <CFG_WISP_MTU unit=\"byte\">200</CFG_WISP_MTU>\n"
      "        <CFG_WISP_RPA_INTERVAL>900</CFG_WISP_RPA_INTERVAL>\n"
      "      </Basic>\n"
      "      <Advanced>\n"
      "        <CFG_WISP_ADV_TX>-4</CFG_WISP_ADV_TX>\n"
      "      </Advanced>\n"
      "    </General>\n"
      "  </Middle-Wisp>\n"
      "</OruProject>\n";
  // As the host hands the file over: without the plug-in's section.
  ASSERT_TRUE(configs.WriteSection(Write("saved.3cf", "<OruProject><Target/></OruProject>").c_str(), kWritten));
  EXPECT_EQ(Read("saved.3cf"), expected);

  // The user values must carry the unknown content as well as the numbers: the reset empties
  // configs, so whatever the copy lacked would be absent from the second file.
  ConfigUserValues kept = configs.GetUserValues();
  configs.ResetValues();
  configs.SetUserValues(kept);
  ASSERT_TRUE(configs.WriteSection(Write("reloaded.3cf", "<OruProject><Target/></OruProject>").c_str(), kWritten));
  EXPECT_EQ(Read("reloaded.3cf"), expected);

  // This time nothing is put back after the reset, so neither the unknown element nor the unknown
  // attribute may reach the new file.
  configs.ResetValues();
  ASSERT_TRUE(configs.WriteSection(Write("new.3cf", "<OruProject/>").c_str(), kWritten));
  EXPECT_THAT(Read("new.3cf"), Not(HasSubstr("CFG_WISP_NEW")));
  EXPECT_THAT(Read("new.3cf"), Not(HasSubstr("mode=")));
}

struct DeclarationCase {
  const char* declaration;  // as the file begins
  const char* written;      // the declaration of the rewritten file
};

// The declaration says what the bytes are: the file's own encoding stays,
// here code page 932, whose "表" (0x95 0x5C) ends in a backslash.
TEST_F(ConfigsTest, TheRewrittenFileKeepsTheEncodingItDeclares) {
  // Quotes and spacing are normalised and standalone is dropped, but the encoding's name stays as
  // spelt, except that UTF-8 becomes lower case. A file without a declaration gets utf-8, and an
  // encoding named inside a comment does not count as declared.
  const std::vector<DeclarationCase> cases = {
      {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>"},
      {"<?xml version='1.0' encoding='windows-31j' standalone='yes'?>",
       "<?xml version=\"1.0\" encoding=\"windows-31j\"?>"},
      {"<?xml version = \"1.0\"\n  encoding = \"cp932\" ?>", "<?xml version=\"1.0\" encoding=\"cp932\"?>"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<?xml version=\"1.0\" encoding=\"utf-8\"?>"},
      {"<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"utf-8\"?>"},
      {"", "<?xml version=\"1.0\" encoding=\"utf-8\"?>"},
      {"<!-- encoding=\"Shift_JIS\" -->", "<?xml version=\"1.0\" encoding=\"utf-8\"?>"},
  };
  // These bytes are not valid UTF-8, as 0x95 cannot begin a character there. They go into each
  // case, also those that end up as utf-8, so the rewrite must copy bytes without converting or
  // checking them.
  const std::string name = "\x95\x5C";
  for (const DeclarationCase& c : cases) {
    SCOPED_TRACE(c.declaration);
    std::string path = Write("project.3cf", std::string(c.declaration) + "\n<OruProject><Target name=\"" + name +
                                                "\">" + name + "</Target></OruProject>\n");
    ASSERT_TRUE(configs.WriteSection(path.c_str(), kWritten));
    const std::string text = Read("project.3cf");
    // The line break in the prefix makes sure that nothing follows the expected declaration on its
    // line.
    EXPECT_THAT(text, StartsWith(std::string(c.written) + "\n"));
    // The name is checked as attribute and as text. An element holding only text stays on one
    // line, unlike the mixed Target of the layout test.
    EXPECT_THAT(text, HasSubstr("<Target name=\"" + name + "\">" + name + "</Target>"));
  }
}

// `numbers` follows the order of Numbers(); an element absent from `general` is expected at its
// default.
struct ValueCase {
  const char* general;  // content of the General element
  bool use;
  std::vector<int32_t> numbers;
};

TEST_F(ConfigsTest, ReadsEachValueOrItsDefault) {
  // After trimming, only "1" and "true" switch the use on; "TRUE", "01" and "+1" do not. A number
  // must fill its element: "30x", empty text and 99999999999, which is above the int32_t maximum
  // of 2147483647, all give the default 247. No range is applied on reading, so -4 devices and an
  // interval of 5 come through as they are.
  const std::vector<ValueCase> cases = {
      {"<CFG_WISP_USE>1</CFG_WISP_USE>", true, {2, 25, 247, 900}},
      {"<CFG_WISP_USE> true </CFG_WISP_USE>", true, {2, 25, 247, 900}},
      {"<CFG_WISP_USE>yes</CFG_WISP_USE>", false, {2, 25, 247, 900}},
      {"<CFG_WISP_USE>TRUE</CFG_WISP_USE>", false, {2, 25, 247, 900}},
      {"<CFG_WISP_USE>2</CFG_WISP_USE>", false, {2, 25, 247, 900}},
      {"<CFG_WISP_USE>01</CFG_WISP_USE>", false, {2, 25, 247, 900}},
      {"<CFG_WISP_USE>+1</CFG_WISP_USE>", false, {2, 25, 247, 900}},
      {"<Basic><CFG_WISP_MTU>  30  </CFG_WISP_MTU></Basic>", false, {2, 25, 30, 900}},
      {"<Basic><CFG_WISP_MTU>30x</CFG_WISP_MTU></Basic>", false, {2, 25, 247, 900}},
      {"<Basic><CFG_WISP_MTU></CFG_WISP_MTU></Basic>", false, {2, 25, 247, 900}},
      {"<Basic><CFG_WISP_MTU>99999999999</CFG_WISP_MTU></Basic>", false, {2, 25, 247, 900}},
      {"<Basic><CFG_WISP_MAX_CON_DEV_NUM>-4</CFG_WISP_MAX_CON_DEV_NUM>"
       "<CFG_WISP_RPA_INTERVAL>5</CFG_WISP_RPA_INTERVAL></Basic>",
       false,
       {-4, 25, 247, 5}},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.general);
    std::string path = ProjectWith("", c.general);
    // Starts from the opposite switch and from nines, which no case expects, so a value the read
    // leaves alone fails the comparison.
    SetValues(!c.use, 9, 9, 9, 9);
    SectionVersions versions = {};
    ASSERT_TRUE(configs.ReadSection(path.c_str(), versions));
    EXPECT_EQ(configs.use, c.use);
    EXPECT_EQ(Numbers(), c.numbers);
  }
}

TEST_F(ConfigsTest, VersionAttributesThatAreMissingOrBadReadAsOneHundred) {
  // Spaces around a version are trimmed, so " 7 " reads as 7. The trailing letter spoils "12a",
  // and fileversion is missing altogether, so both of these become 100.
  std::string path = ProjectWith(" pluginversion=\" 7 \" libversion=\"12a\"", "");
  SectionVersions versions = {};
  ASSERT_TRUE(configs.ReadSection(path.c_str(), versions));
  EXPECT_EQ(versions.fileVersion, 100);
  EXPECT_EQ(versions.pluginVersion, 7);
  EXPECT_EQ(versions.libVersion, 100);
}

TEST_F(ConfigsTest, AMissingBasicGivesTheBuiltInNumbersNotTheDefinitions) {
  ASSERT_TRUE(LoadDefinition(
      "<Settings><Configurations><Category name=\"General\"><SubCategory name=\"Basic\">"
      "<Parameter symbol=\"CFG_WISP_MTU\"><SpinBox name=\"IDC_ED_MTU\" pos=\"100\"/></Parameter>"
      "</SubCategory></Category></Configurations><SourceGeneration/><SourceGenerationList/></Settings>"));
  // Proves that the definition took effect; otherwise the 247 expected below could simply be a
  // value that had never changed.
  ASSERT_EQ(configs.mtu, 100);
  std::string path = ProjectWith("", "<CFG_WISP_USE>true</CFG_WISP_USE>");
  SectionVersions versions = {};
  ASSERT_TRUE(configs.ReadSection(path.c_str(), versions));
  EXPECT_THAT(Numbers(), ElementsAre(2, 25, 247, 900));
}

struct RefusedFile {
  const char* name;
  const char* content;  // null: no such file
  bool showsBox;
};

// Each file is refused without an exception and without changing a value.
TEST_F(ConfigsTest, RefusesFilesWithoutAUsableSection) {
  // A file that cannot be opened or parsed shows a box, while well-formed XML without the section
  // is refused silently. Element names are case-sensitive, so "middle-wisp" is not the section.
  // The last case has a fileversion of 5, yet the caller's 1 must stay: versions may change only
  // once General is found.
  const std::vector<RefusedFile> cases = {
      {"missing.3cf", nullptr, true},
      {"broken.3cf", "<OruProject><Middle-Wisp>", true},
      {"other-root.3cf", "<Project><Middle-Wisp><General/></Middle-Wisp></Project>", false},
      {"empty-root.3cf", "<OruProject/>", false},
      {"no-section.3cf", "<OruProject><middle-wisp><General/></middle-wisp></OruProject>", false},
      {"no-general.3cf", "<OruProject><Middle-Wisp fileversion=\"5\"><Basic/></Middle-Wisp></OruProject>", false},
  };
  for (const RefusedFile& c : cases) {
    SCOPED_TRACE(c.name);
    // One recorder serves all the cases, so it is emptied here to make the count below that of a
    // single file.
    boxes.clear();
    // With null content only the path is formed and no file is created.
    std::string path = c.content ? Write(c.name, c.content) : dir.Win(c.name);
    SetValues(true, 9, 9, 9, 9);
    configs.selectedCoreId = 4;
    SectionVersions versions = {1, 1, 1, 1, 1};
    EXPECT_FALSE(configs.ReadSection(path.c_str(), versions));
    EXPECT_TRUE(configs.use);
    EXPECT_THAT(Numbers(), ElementsAre(9, 9, 9, 9));
    EXPECT_EQ(configs.selectedCoreId, 4);
    EXPECT_EQ(versions.fileVersion, 1);
    EXPECT_EQ(boxes.texts().size(), c.showsBox ? 1u : 0u);
  }
}

TEST_F(ConfigsTest, WritingRefusesAFileItCannotReadOrWhoseRootIsNotTheProject) {
  EXPECT_FALSE(configs.WriteSection(dir.Win("missing.3cf").c_str(), kWritten));
  // A failed write must not leave a new file behind under the requested name.
  EXPECT_FALSE(Exists("missing.3cf"));
  ASSERT_EQ(boxes.texts().size(), 1u);
  EXPECT_THAT(boxes.texts()[0], StartsWith("XMLException Error at file \""));

  std::string other = Write("other.3cf", "<Project/>");
  EXPECT_FALSE(configs.WriteSection(other.c_str(), kWritten));
  // Even the layout is untouched: a rewrite would have added a declaration.
  EXPECT_EQ(Read("other.3cf"), "<Project/>");
}

// Names left by earlier writes that were cut short take nothing away.
TEST_F(ConfigsTest, ReplacesTheFileWholeKeepingItsModeAndLeavesNoOtherFile) {
  // The project gets a folder of its own, so the listing below holds nothing from the fixture,
  // such as the plug-in's folder.
  std::string path = Write("project/project.3cf", "<OruProject/>");
  std::vector<std::string> stale;
  // Takes the names project.3cf.~0 to project.3cf.~99, so a write that needs a spare name beside
  // the project has to find one that is free.
  for (int i = 0; i < 100; ++i) stale.push_back("project.3cf.~" + std::to_string(i));
  stale.push_back("project.~AAAAAA.3cf");
  for (const std::string& name : stale) Write("project/" + name, "stale");
  GiveOwnMode("project/project.3cf");
  ASSERT_TRUE(configs.WriteSection(path.c_str(), kWritten));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Native("project")))
    names.push_back(entry.path().filename().string());
  stale.push_back("project.3cf");
  // Exact in both directions: a deleted stale file fails the comparison just as an extra one does.
  EXPECT_THAT(names, UnorderedElementsAreArray(stale));
  EXPECT_TRUE(HasOwnMode("project/project.3cf"));
  SectionVersions versions{};
  // Shows that the new content really arrived: the bare root written at the start has no section,
  // and reading it would return false.
  EXPECT_TRUE(configs.ReadSection(path.c_str(), versions));
}

TEST_F(ConfigsTest, ALinkedProjectIsWrittenThroughTheLink) {
#ifdef _WIN32
  GTEST_SKIP() << "std::filesystem::create_symlink built by mingw fails (ENOSYS), and the Windows build "
                  "follows no symbolic links";
#else
  Write("real/project.3cf", "<OruProject/>");
  std::filesystem::permissions(dir.Native("real/project.3cf"), std::filesystem::perms(0600));
  // A relative link target is resolved from the link's own folder, here the temporary directory,
  // not from the working directory.
  std::filesystem::create_symlink("real/project.3cf", dir.Native("link.3cf"));
  ASSERT_TRUE(configs.WriteSection(dir.Win("link.3cf").c_str(), kWritten));
  // Renaming a new file onto the link's path would turn the link into a plain file and leave the
  // real project unchanged.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Native("link.3cf")));
  EXPECT_THAT(Read("real/project.3cf"), HasSubstr("<Middle-Wisp"));
  EXPECT_EQ(std::filesystem::status(dir.Native("real/project.3cf")).permissions(), std::filesystem::perms(0600));
  // Counts the folder's entries: the project alone, with no temporary file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Native("real")), {}), 1);
#endif
}

// Windows refuses to write a read-only file, even for an administrator.
TEST_F(ConfigsTest, AReadOnlyFileIsNotWritten) {
  std::string path = Write("project.3cf", "<OruProject><Host/></OruProject>");
  std::filesystem::permissions(dir.Native("project.3cf"), std::filesystem::perms(0444));
  EXPECT_FALSE(configs.WriteSection(path.c_str(), kWritten));
  EXPECT_EQ(Read("project.3cf"), "<OruProject><Host/></OruProject>");
  // The message is the one for a file that cannot be opened, and exactly one box appears.
  EXPECT_THAT(boxes.texts(),
              ElementsAre("XMLException Error at file \"" + path + "\", line 0\n  Message: cannot open file"));
}

// The new file cannot be written whole (as on a full disk) or cannot take
// the old one's place: the box adds the system's reason to the writer's
// message, the old file stays whole and nothing else is left beside it.
TEST_F(ConfigsTest, AWriteErrorShowsTheWritersMessageAndKeepsTheOldFile) {
  const std::string old = "<OruProject><Host/></OruProject>";
  std::string path = Write("project/project.3cf", old);
  const std::string expected =
      "XMLException Error at file \"" + path + "\", line 0\n  Message: write error: " + NotReplaceableText();
  // Returns a number to tell the outcomes apart: 0 for a refused write with exactly the expected
  // box, 1 for a write that went through, 2 for any other box text or count.
  const auto failedWithTheMessage = [&] {
    if (configs.WriteSection(path.c_str(), kWritten)) return 1;
    return boxes.texts() == std::vector<std::string>{expected} ? 0 : 2;
  };
  // The old file has 32 bytes, so the size passed is 52. The new file needs more: its declaration
  // (38) and opening root tag (12) with their line breaks already fill 52, before Host and the
  // section.
  const int status = RunWithFileNotReplaceable(path, old.size() + 20, failedWithTheMessage);
  EXPECT_EQ(status, 0) << "1: written, 2: another message";
  EXPECT_EQ(Read("project/project.3cf"), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Native("project")), {}), 1);
}

TEST_F(ConfigsTest, DefinitionDefaultsComeFromTheUseSwitchAndTheSpinBoxes) {
  // The definition leaves out the attribute count and the MTU, so these keep 25 and 247, while the
  // checked box and the two positions replace the other defaults.
  ASSERT_TRUE(LoadDefinition(
      "<Settings><Configurations><Category name=\"General\">"
      "<Parameter symbol=\"CFG_WISP_USE\"><CheckBox name=\"IDC_CHK_USE\" checked=\"true\"/></Parameter>"
      "<SubCategory name=\"Basic\">"
      "<Parameter symbol=\"CFG_WISP_MAX_CON_DEV_NUM\"><SpinBox name=\"IDC_ED_MAX_CON_DEV_NUM\" pos=\"4\"/></Parameter>"
      "<Parameter symbol=\"CFG_WISP_RPA_INTERVAL\"><SpinBox name=\"IDC_ED_RPA_INTERVAL\" pos=\"120\"/></Parameter>"
      "</SubCategory></Category></Configurations><SourceGeneration/><SourceGenerationList/></Settings>"));
  EXPECT_TRUE(configs.use);
  EXPECT_THAT(Numbers(), ElementsAre(4, 25, 247, 120));
  EXPECT_EQ(configs.settings, &document.settings);

  // A reset returns to the built-in values, not to the definition's: devices go from 4 to 2, the
  // interval from 120 to 900, and the use is off again.
  configs.ResetValues();
  EXPECT_FALSE(configs.use);
  EXPECT_THAT(Numbers(), ElementsAre(2, 25, 247, 900));
}

}  // namespace
