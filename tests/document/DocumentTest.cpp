// The document: reset and cores, definition and version detection, saving,
// export with the style sheet, value requests.
#include "document/MWispDocument.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "NotRegularFiles.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

// A definition with the given Versions category and nothing else.
std::string DefinitionWithVersions(const std::string& versions) {
  // The text goes in as it is, so callers must pass well-formed elements. With no elements the
  // category still exists but is empty, which is a different case from a definition that has no
  // Versions category.
  return "<Settings><Configurations><Category name=\"Versions\">" + versions +
         "</Category></Configurations><SourceGeneration/><SourceGenerationList/></Settings>";
}

// A version element: installed when its install file exists.
std::string Version(const std::string& name, const std::string& installFile, const std::string& header,
                    const std::string& pattern) {
  // CDATA lets a pattern hold characters such as < and & without escaping; it must not contain the
  // sequence that closes CDATA. The install file and the header path get no such wrapping and are
  // read as ordinary XML text.
  return "<Category name=\"" + name + "\"><Install><file>" + installFile + "</file></Install>" +
         "<Parameter symbol=\"CFG_WISP_VERHDR\">" + header + "</Parameter>" +
         "<Parameter symbol=\"CFG_WISP_VERSTR\"><![CDATA[" + pattern + "]]></Parameter></Category>";
}

// The one capture group takes the number with its 0x prefix. The pattern ends at the last digit,
// so under a whole-line match any suffix on the line makes it fail.
const char kFullPattern[] = R"(#define WISP_VERSION (0x[0-9A-Fa-f]+))";

TEST_F(DocumentTest, CollectsTheCoresTheHostReports) {
  struct CoresCase {
    int32_t cpuId;
    int32_t first;  // index of the first core the host lists
    std::vector<CoreInfo> listed;
    std::vector<int32_t> collected;
  };
  // The CPU id decides where the listing is expected to start. With id 0 the cores at index 0 and
  // up are collected; with id 6 a core listed at index 0 is passed over, while cores listed from
  // index 1 give 11 and 12.
  const std::vector<CoresCase> cases = {
      {0, 0, {{10, "CM33", "core0"}, {11, "CM4", "core1"}}, {10, 11}},
      {6, 0, {{10, "CM33", "core0"}}, {}},
      {6, 1, {{11, "CM4", "core1"}, {12, "CM0", "core2"}}, {11, 12}},
      {0, 0, {}, {}},
  };
  for (const CoresCase& c : cases) {
    SCOPED_TRACE(c.cpuId);
    // A new host for each case keeps one case's cores out of the next. It takes over the fixture's
    // application pointer, the sender the document puts on most of its core questions.
    DocumentHost scripted;
    scripted.SetCores(c.cpuId, c.listed, c.first);
    scripted.app = host.app;
    document.Reset();
    std::vector<int32_t> ids;
    for (const CoreInfo& core : document.cores) ids.push_back(core.id);
    EXPECT_EQ(ids, c.collected);
  }
}

TEST_F(DocumentTest, AsksForTheCoresInOrderWithTheRightSenders) {
  host.SetCores(0, {{10, "CM33", "core0"}});
  document.Reset();
  ASSERT_EQ(document.cores.size(), 1u);
  EXPECT_EQ(document.cores[0].name, "CM33");
  EXPECT_EQ(document.cores[0].directory, "core0");
  std::vector<std::string> keys;
  // Each recorded question becomes one string of key, type and index, so a single comparison at
  // the end checks the order together with the arguments.
  for (const Question& q : host.questions) {
    keys.push_back(q.key + "/" + std::to_string(q.type) + "/" + std::to_string(q.index));
    EXPECT_EQ(q.category, 2u);
    EXPECT_EQ(q.reserved, 0);
    // The CPU id is asked for with a null sender, the other questions with the document's own
    // application.
    EXPECT_EQ(q.sender, q.key == "CFG_CPUID" ? nullptr : host.app) << q.key;
  }
  // The count has to come before the details, since it tells how many cores to ask for. One core
  // gives one round of three questions at index 0; type 1 goes with the two text answers, type 0
  // with the numbers.
  EXPECT_THAT(keys, ElementsAre("CFG_CPUID/0/0", "CFG_CPU_CORE_COUNT/0/0", "CFG_CPU_COREID/0/0", "CFG_CPU_CORE/1/0",
                                "CFG_CPU_CORE_DIR/1/0"));
}

TEST_F(DocumentTest, ACoreNameFillingTheWholeAnswerBufferIsReadWithinIt) {
  // The 300 characters exceed what the document accepts for a name. It must stop at 256 without
  // relying on a terminator, and the directory asked for next must still come out right.
  host.SetCores(0, {{1, std::string(300, 'N'), "d"}});
  document.Reset();
  ASSERT_EQ(document.cores.size(), 1u);
  EXPECT_EQ(document.cores[0].name, std::string(256, 'N'));
  EXPECT_EQ(document.cores[0].directory, "d");
}

TEST_F(DocumentTest, ResetEmptiesTheDefinitionAndTheValues) {
  ASSERT_TRUE(LoadDefinition(DefinitionWithVersions("<Category name=\"100\"/>")));
  ASSERT_NE(document.settings.FindChild("Versions"), nullptr);
  // Both values are moved away from their defaults first, so that a reset that skipped them would
  // show. 247 is the built-in MTU.
  document.configs.use = true;
  document.configs.mtu = 30;
  document.Reset();
  EXPECT_TRUE(document.settings.children.empty());
  EXPECT_FALSE(document.configs.use);
  EXPECT_EQ(document.configs.mtu, 247);
}

TEST_F(DocumentTest, LoadingTheDefinitionSelectsTheFirstCore) {
  // The ids differ from the list positions, so the expected 7 can only be the id of the first
  // core, not its index. Reset has to run before the load, because it is what fills the core list
  // that the load selects from.
  host.SetCores(0, {{7, "CM33", "core0"}, {8, "CM4", "core1"}});
  document.Reset();
  ASSERT_TRUE(LoadDefinition(DefinitionWithVersions("")));
  EXPECT_EQ(document.configs.selectedCoreId, 7);
}

TEST_F(DocumentTest, OpeningAProjectKeepsTheFirstCoreSelected) {
  host.SetCores(0, {{1, "CM33", "c1"}, {2, "CM4", "c2"}});
  document.Reset();
  ASSERT_TRUE(LoadDefinition(DefinitionWithVersions("")));
  // The project holds nothing but the use flag and names no core. Reading it must therefore change
  // the flag and leave the selection made by the load, core 1, in place.
  std::string project = Write("project.3cf",
                              "<OruProject><Middle-Wisp><General><CFG_WISP_USE>true</CFG_WISP_USE></General>"
                              "</Middle-Wisp></OruProject>");
  ASSERT_TRUE(document.Open(project.c_str()));
  EXPECT_TRUE(document.configs.use);
  EXPECT_EQ(document.configs.selectedCoreId, 1) << "generation must not move to another directory";
}

TEST_F(DocumentTest, ADefinitionThatCannotBeReadLeavesTheBuiltInValues) {
  document.configs.mtu = 30;
  document.configs.headerVersion = 5;
  // A failed load still puts the values back to their defaults: the MTU goes from 30 to 247. The
  // user gets one message box, counted here before the null path is tried as well.
  EXPECT_FALSE(document.LoadDefinition(dir.Win("missing.xml").c_str()));
  EXPECT_EQ(document.configs.mtu, 247);
  EXPECT_EQ(boxes.texts().size(), 1u);
  EXPECT_FALSE(document.LoadDefinition(nullptr));
}

TEST_F(DocumentTest, TheLatestInstalledVersionIsTheHighestAndTheLaterOfEquals) {
  Write("root/installed", "");
  // Names are read as numbers, with 0x marking hexadecimal, so 0x78 equals 120. Of the installed
  // 110, 0x78 and 120 the last two tie and the later one wins; 130 is higher but its install file
  // does not exist.
  ASSERT_TRUE(LoadDefinition(DefinitionWithVersions(
      Version("110", "$(ORU_ROOT)\\installed", "", "") + Version("0x78", "$(ORU_ROOT)\\installed", "", "") +
      Version("120", "$(ORU_ROOT)\\installed", "", "") + Version("130", "$(ORU_ROOT)\\missing", "", ""))));
  VELM::CTARNVelmVersion* latest = document.GetLatestInstalledVersion();
  ASSERT_NE(latest, nullptr);
  EXPECT_EQ(latest->name, "120");
}

TEST_F(DocumentTest, AnInstalledVersionNumberedZeroIsFound) {
  Write("root/installed", "");
  // The name is not a number and counts as 0. The search must therefore tell "nothing found yet"
  // apart from a best version of 0; comparing with a starting value of 0 for something greater
  // would miss this one.
  ASSERT_TRUE(LoadDefinition(DefinitionWithVersions(Version("none", "$(ORU_ROOT)\\installed", "", ""))));
  ASSERT_NE(document.GetLatestInstalledVersion(), nullptr);
  EXPECT_EQ(document.GetLatestInstalledVersion()->name, "none");
}

struct HeaderCase {
  const char* name;
  const char* line;  // the header's line that names the version
  const char* pattern;
  // Expected result, with 0 standing for no version found.
  uint32_t version;
};

TEST_F(DocumentTest, TheHeaderVersionComesFromTheLineThePatternMatchesWhole) {
  // The top three bytes become the hundreds, tens and units, and the lowest byte is dropped:
  // 0x01020300 gives 100 + 20 + 3 = 123. A byte above 9 simply adds its weight, so 0x010A0000
  // gives 100 + 10 * 10 = 200. The nested repeats in (x+x+)+y make a backtracking matcher try a
  // huge number of splits before failing; that must end in 0 as well, like an invalid pattern, and
  // not in a hang or an escaping exception.
  const std::vector<HeaderCase> cases = {
      {"bytes 1, 2, 3, 0", "#define WISP_VERSION 0x01020300", kFullPattern, 123},
      {"lowest byte ignored", "#define WISP_VERSION 0x010203FF", kFullPattern, 123},
      {"middle byte not carried", "#define WISP_VERSION 0x010A0000", kFullPattern, 200},
      {"partial match", "#define WISP_VERSION 0x01020300u", kFullPattern, 0},
      {"line ends with CR LF", "#define WISP_VERSION 0x01020300\r", kFullPattern, 123},
      {"capture took no part", "#define WISP_VERSION", R"(#define WISP_VERSION( 0x\d+)?)", 0},
      {"no capture", "#define WISP_VERSION 0x01020300", R"(#define WISP_VERSION 0x\d+)", 0},
      {"capture not hexadecimal", "#define WISP_VERSION zz", R"(#define WISP_VERSION (\w+))", 0},
      {"not a regular expression", "#define WISP_VERSION 0x01020300", "(#define", 0},
      {"matching gives up", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "(x+x+)+y", 0},
      {"empty pattern", "#define WISP_VERSION 0x01020300", "", 0},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The version line stands between two others, so the reader has to go through the file line by
    // line, and the number on the last line must not be taken for the version.
    Write("root/version.h", std::string("/* version */\n") + c.line + "\n#define OTHER 0x09000000\n");
    // Version 100 is also the fallback when no version is installed, so its header is read whether
    // or not the install file is found. Loading the definition is what sets the header version.
    ASSERT_TRUE(LoadDefinition(DefinitionWithVersions(Version("100", "x", "$(ORU_ROOT)\\version.h", c.pattern))));
    EXPECT_EQ(document.configs.headerVersion, c.version);
  }
}

// A device would be read without end, a FIFO's open wait for a writer.
TEST_F(DocumentTest, AHeaderThatIsNoRegularFileGivesNoVersion) {
  for (const NotRegularFile& file : {DeviceFile(), FifoFile(dir)}) {
    // An empty path means there is no such file to test with here, so the case is passed over.
    if (file.path.empty()) continue;
    SCOPED_TRACE(file.path);
    // A leftover value that the load must overwrite with 0; without it, a load that left the field
    // alone would pass too.
    document.configs.headerVersion = 9;
    ASSERT_TRUE(LoadDefinition(DefinitionWithVersions(Version("100", "x", NativePathToWin(file.path), kFullPattern))));
    EXPECT_EQ(document.configs.headerVersion, 0u);
  }
}

TEST_F(DocumentTest, TheFirstMatchingLineDecides) {
  // The second line matches as well and would give 200, so the expected 123 shows that reading
  // stops at the first match.
  Write("root/version.h", "#define WISP_VERSION 0x01020300\n#define WISP_VERSION 0x02000000\n");
  ASSERT_TRUE(LoadDefinition(DefinitionWithVersions(Version("100", "x", "$(ORU_ROOT)\\version.h", kFullPattern))));
  EXPECT_EQ(document.configs.headerVersion, 123u);
}

TEST_F(DocumentTest, TheHeaderIsTheInstalledVersionsOrElseThatOfVersionOneHundred) {
  Write("root/installed", "");
  Write("root/v110.h", "#define WISP_VERSION 0x01010000\n");
  Write("root/v100.h", "#define WISP_VERSION 0x01000500\n");
  std::string v100 = Version("100", "$(ORU_ROOT)\\missing", "$(ORU_ROOT)\\v100.h", kFullPattern);
  std::string v110 = Version("110", "$(ORU_ROOT)\\installed", "$(ORU_ROOT)\\v110.h", kFullPattern);
  // Version 110 is installed, so its header is used: 0x01010000 gives 110. In the second load
  // version 100 stands alone and is not installed, yet its header is still read: 0x01000500 gives
  // 100 + 0 + 5 = 105.
  ASSERT_TRUE(LoadDefinition(DefinitionWithVersions(v100 + v110)));
  EXPECT_EQ(document.configs.headerVersion, 110u);
  ASSERT_TRUE(LoadDefinition(DefinitionWithVersions(v100)));
  EXPECT_EQ(document.configs.headerVersion, 105u);
}

TEST_F(DocumentTest, NoVersionsCategoryMeansNoHeaderVersion) {
  // The stale 9 must be cleared even though there is no version to look at. The lookup then
  // returns null, and reading a header for a null version gives an empty string, so the two calls
  // can be chained without a check between them.
  document.configs.headerVersion = 9;
  ASSERT_TRUE(LoadDefinition("<Settings><Configurations/><SourceGeneration/><SourceGenerationList/></Settings>"));
  EXPECT_EQ(document.configs.headerVersion, 0u);
  EXPECT_EQ(document.GetLatestInstalledVersion(), nullptr);
  EXPECT_EQ(document.ReadVersionHeader(nullptr), "");
}

TEST_F(DocumentTest, AVersionParameterWithChildrenIsNoParameterText) {
  // The header exists and the pattern would match it, so the 0 comes from the header parameter
  // alone: it holds an element where a path is expected. The pattern can stand outside CDATA here
  // because it contains no markup characters.
  Write("root/version.h", "#define WISP_VERSION 0x01020300\n");
  ASSERT_TRUE(LoadDefinition(
      DefinitionWithVersions("<Category name=\"100\"><Parameter symbol=\"CFG_WISP_VERHDR\"><Other/></Parameter>"
                             "<Parameter symbol=\"CFG_WISP_VERSTR\">" +
                             std::string(kFullPattern) + "</Parameter></Category>")));
  EXPECT_EQ(document.configs.headerVersion, 0u);
}

// The values of an opened project, saved in the file format by extension.
class SaveTest : public DocumentTest {
protected:
  void SetUp() override {
    // The base class prepares the directory and the host that the lines below use, so it has to
    // run first.
    DocumentTest::SetUp();
    Write("root/installed", "");
    // The host names the plain sheet; the variant for a language has the language number before
    // the extension, as in Wisp.1033.xsl. The differing contents tell the tests which of the two
    // was copied.
    host.styleSheetPath = Write("cfg/Wisp.xsl", "japanese");
    Write("cfg/Wisp.1033.xsl", "english");
  }
  void LoadInstalled(const std::string& version) {
    ASSERT_TRUE(LoadDefinition(DefinitionWithVersions(Version(version, "$(ORU_ROOT)\\installed", "", ""))));
  }
};

TEST_F(SaveTest, SavesByTheExactExtensionOnly) {
  struct SaveCase {
    const char* name;
    bool saved;
  };
  // The comparison is case-sensitive and looks at the file name alone: a dot in a directory does
  // not count, and neither does a name that consists of nothing but the extension.
  const std::vector<SaveCase> cases = {
      {"project.3cf", true},   {"export.xml", true}, {"upper.3CF", false}, {"upper.XML", false},
      {"dir.3cf/file", false}, {"other.txt", false}, {"nothing.", false},  {".3cf", false},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = Write(c.name, "<OruProject/>");
    EXPECT_EQ(document.SaveFile(path.c_str()), c.saved);
    // The file must change exactly when the call reports success, so a refused name leaves its old
    // content in place.
    EXPECT_EQ(Read(c.name) != "<OruProject/>", c.saved);
  }
  EXPECT_FALSE(document.SaveFile(nullptr));
}

TEST_F(SaveTest, OpensTheSectionItSaved) {
  std::string path = Write("project.3cf", "<OruProject/>");
  document.configs.use = true;
  document.configs.mtu = 100;
  ASSERT_TRUE(document.SaveFile(path.c_str()));
  // The values are changed after saving, so that Open can get them right only by reading the file.
  // The core id of 3 set here must not survive the opening either.
  document.configs.use = false;
  document.configs.mtu = 0;
  document.configs.selectedCoreId = 3;
  EXPECT_TRUE(document.Open(path.c_str()));
  EXPECT_TRUE(document.configs.use);
  EXPECT_EQ(document.configs.mtu, 100);
  EXPECT_EQ(document.configs.selectedCoreId, 0);
  EXPECT_FALSE(document.Open(nullptr));
}

TEST_F(SaveTest, TheLibraryVersionIsTheGreaterOfInstalledAndHeader) {
  struct LibraryCase {
    const char* installed;  // null: none installed
    uint32_t header;
    const char* written;
  };
  // The greater number wins: installed 110 with header 123 gives 123, installed 130 with the same
  // header gives 130. Without an installed version the header is not considered and 100 is
  // written.
  const std::vector<LibraryCase> cases = {
      {"110", 123, "libversion=\"123\""},
      {"110", 0, "libversion=\"110\""},
      {"130", 123, "libversion=\"130\""},
      {nullptr, 123, "libversion=\"100\""},
  };
  for (const LibraryCase& c : cases) {
    SCOPED_TRACE(c.header);
    if (c.installed)
      LoadInstalled(c.installed);
    else
      ASSERT_TRUE(LoadDefinition(DefinitionWithVersions("")));
    // This has to follow the load, which sets the header version itself and would overwrite it.
    document.configs.headerVersion = c.header;
    std::string path = Write("project.3cf", "<OruProject/>");
    ASSERT_TRUE(document.SaveSection(path.c_str()));
    EXPECT_THAT(Read("project.3cf"), HasSubstr(std::string("fileversion=\"100\" pluginversion=\"101\" ") + c.written));
  }
}

TEST_F(SaveTest, ExportsTheSectionWithTheStyleSheetOfTheLanguage) {
  struct ExportCase {
    LANGID language;
    const char* copied;
  };
  const std::vector<ExportCase> cases = {{1041, "japanese"}, {1033, "english"}};
  for (const ExportCase& c : cases) {
    SCOPED_TRACE(c.language);
    host.language = c.language;
    std::string path = Write("export/project.xml", "<OruProject/>");
    // The sheet left by the previous case must go, or the content check below could pass without a
    // new copy. Removing a file that is not there, as in the first round, is no error.
    fs::remove(dir.Native("export/Wisp.xsl"));
    ASSERT_TRUE(document.ExportXml(path.c_str()));
    EXPECT_THAT(Read("export/project.xml"), HasSubstr("<Middle-Wisp name=\"Wisp\""));
    // The copy carries the plain name even when the language variant was its source.
    EXPECT_EQ(Read("export/Wisp.xsl"), c.copied);
    EXPECT_FALSE(Exists("export/Wisp.1033.xsl"));
  }
}

TEST_F(SaveTest, TheExportedStyleSheetKeepsTheSourcesTimes) {
  // Times in the past tell a copy that takes them over from one stamped with the moment of
  // writing.
  SetTimes(dir, "cfg/Wisp.xsl", kPastTimes);
  std::string path = Write("export/project.xml", "<OruProject/>");
  ASSERT_TRUE(document.SaveFile(path.c_str()));
  EXPECT_EQ(TimesOf(dir, "export/Wisp.xsl"), kPastTimes);
}

TEST_F(SaveTest, ALanguageWithoutItsStyleSheetExportsThePlainOne) {
  host.language = 1036;
  std::string path = Write("export/project.xml", "<OruProject/>");
  // The reported lines are shared between tests and cases, so they are emptied before the call
  // under test. Falling back to the plain sheet must add none.
  ReportedLines().clear();
  EXPECT_TRUE(document.SaveFile(path.c_str(), RecordLine));
  EXPECT_EQ(Read("export/Wisp.xsl"), "japanese");
  EXPECT_TRUE(ReportedLines().empty());
}

TEST_F(SaveTest, AnExportWithoutAnyStyleSheetSaysSoAfterWritingTheSection) {
  fs::remove(dir.Native("cfg/Wisp.xsl"));
  const std::string sheet = dir.Win("cfg") + "\\Wisp.xsl";
  const std::string variant = dir.Win("cfg") + "\\Wisp.1036.xsl";
  struct MissingCase {
    LANGID language;
    std::string reason;
  };
  // Language 1041 looks for the plain sheet alone, so the reason names one file. Another language
  // tries its variant first and then the plain sheet, and the reason names both. The English
  // variant still present is no substitute.
  const std::vector<MissingCase> cases = {
      {1041, sheet + " does not exist"},
      {1036, "neither " + variant + " nor " + sheet + " exists"},
  };
  for (const MissingCase& c : cases) {
    SCOPED_TRACE(c.language);
    host.language = c.language;
    Write("export/Wisp.xsl", "old");
    std::string path = Write("export/project.xml", "<OruProject/>");
    ReportedLines().clear();
    // A false result does not mean that nothing was written: the section is saved before the sheet
    // is looked for, and a sheet already beside the export stays as it was.
    EXPECT_FALSE(document.SaveFile(path.c_str(), RecordLine));
    EXPECT_THAT(Read("export/project.xml"), HasSubstr("<Middle-Wisp"));
    EXPECT_EQ(Read("export/Wisp.xsl"), "old");
    EXPECT_THAT(ReportedLines(),
                ElementsAre(ReportedLine{kLineDetail, "No style sheet placed beside " + path + ": " + c.reason}));
  }
}

// An export beside the style sheets would copy one over the plug-in's own:
// it is refused, by the file whatever the spelling of its directory.
TEST_F(SaveTest, AnExportNeverReplacesTheStyleSheetItCopiesFrom) {
  fs::create_directories(dir.Native("cfg/sub"));
  struct BesideCase {
    LANGID language;
    std::string exportPath;
  };
  // With 1033 the source is the variant, but the destination Wisp.xsl is still the plug-in's plain
  // sheet. With 1041 source and destination are the same file. The last path reaches that
  // directory through sub and .., which a comparison of the path texts would not notice.
  const std::vector<BesideCase> cases = {
      {1033, dir.Win("cfg/project.xml")},
      {1041, dir.Win("cfg/project.xml")},
      {1033, dir.Win("cfg/sub") + "\\..\\project.xml"},
  };
  for (const BesideCase& c : cases) {
    SCOPED_TRACE(c.exportPath + " " + std::to_string(c.language));
    host.language = c.language;
    Write("cfg/project.xml", "<OruProject/>");
    ReportedLines().clear();
    EXPECT_FALSE(document.SaveFile(c.exportPath.c_str(), RecordLine));
    EXPECT_EQ(Read("cfg/Wisp.xsl"), "japanese");
    EXPECT_EQ(Read("cfg/Wisp.1033.xsl"), "english");
    // The message spells the destination as the caller spelt the export, with the .. kept, because
    // it is built from the text up to the last backslash.
    const std::string destination = c.exportPath.substr(0, c.exportPath.rfind('\\')) + "\\Wisp.xsl";
    EXPECT_THAT(ReportedLines(), ElementsAre(ReportedLine{kLineDetail, "No style sheet placed beside " + c.exportPath +
                                                                           ": " + destination +
                                                                           " is the plug-in's own style sheet; "
                                                                           "export into another directory"}));
  }
}

// The style sheet's file name, as the system would open it beside the
// export: one that leads out of the export's directory is not copied.
TEST_F(SaveTest, TheStyleSheetIsPlacedOnlyInTheExportsDirectory) {
  fs::create_directories(dir.Native("cfg/sub"));
  fs::create_directories(dir.Native("e/export/sub"));
  // Split at the last backslash, the sheet's name is sub/../../up.xsl. Beside the export that
  // leads from e/export/sub up to e/up.xsl, outside the export's directory. The source resolves to
  // the up.xsl written below, and both sub directories exist, so the refusal cannot come from a
  // missing file.
  host.styleSheetPath = dir.Win("cfg") + "\\sub/../../up.xsl";
  Write("up.xsl", "sheet");
  const std::string path = Write("e/export/project.xml", "<OruProject/>");
  ReportedLines().clear();
  EXPECT_FALSE(document.SaveFile(path.c_str(), RecordLine));
  EXPECT_THAT(Read("e/export/project.xml"), HasSubstr("<Middle-Wisp"));
  const std::string destination = dir.Win("e/export") + "\\sub/../../up.xsl";
  EXPECT_THAT(ReportedLines(),
              ElementsAre(ReportedLine{kLineDetail, "No style sheet placed beside " + path + ": " + destination +
                                                        " leads out of " + dir.Win("e/export")}));
  EXPECT_FALSE(Exists("e/up.xsl"));
}

// Value requests of the host (command 32780) and of scripts.
class ValueTest : public DocumentTest {
protected:
  void SetUp() override {
    DocumentTest::SetUp();
    // The numbers differ from one another, so an answer taken from the wrong field shows; the
    // negative interval checks that the sign is kept.
    document.configs.use = true;
    document.configs.maxConnectedDevices = 3;
    document.configs.maxGattAttributes = 30;
    document.configs.mtu = 185;
    document.configs.rpaInterval = -600;
  }
};

TEST_F(ValueTest, AnswersItsOwnKeysAsIntegersOrAsDecimalText) {
  host.AddTask("ID_BLE_CTL_TSK", 5);
  struct KeyCase {
    const char* key;
    int32_t integer;
    const char* text;
  };
  const std::vector<KeyCase> cases = {
      {"CFG_WISP_USE", 1, "1"},     {"CFG_WISP_MAX_CON_DEV_NUM", 3, "3"},    {"CFG_WISP_MAX_GATT_ATTR_NUM", 30, "30"},
      {"CFG_WISP_MTU", 185, "185"}, {"CFG_WISP_RPA_INTERVAL", -600, "-600"}, {"CFG_WISP_TSK_PRIORITY", 5, "5"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    int32_t integer = 77;
    // The category and index are 9 here and 0 in the text request below, with the same answers
    // expected: neither plays a part for these keys.
    EXPECT_EQ(document.GetValue(c.key, kParamInteger, 9, 9, &integer, nullptr), 1);
    EXPECT_EQ(integer, c.integer);
    char text[kParamTextSize];
    // Filling the buffer first makes the comparison depend on the terminator that the document has
    // to write.
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(document.GetValue(c.key, kParamText, 0, 0, text, nullptr), 1);
    EXPECT_STREQ(text, c.text);
  }
}

TEST_F(ValueTest, RefusesItsOwnRequestsAndKeysItDoesNotKnow) {
  // A request that carries the document's own application is left for others to answer. Keys must
  // match in case, and a known prefix is not enough: the caller's result stays at 77.
  const std::vector<std::pair<const char*, CTARNpApp*>> cases = {
      {"CFG_WISP_MTU", host.app},
      {"cfg_wisp_mtu", nullptr},
      {"CFG_WISP_VERSTR", nullptr},
      {"CFG_TSK_COUNT", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    int32_t result = 77;
    EXPECT_EQ(document.GetValue(c.first, kParamInteger, 0, 0, &result, c.second), 0);
    EXPECT_EQ(result, 77);
  }
  int32_t other = 0;
  char otherApp = 0;
  // The address of a local variable serves as some other application; the pointer is meant to be
  // compared, not followed.
  EXPECT_EQ(document.GetValue("CFG_WISP_MTU", kParamInteger, 0, 0, &other, reinterpret_cast<CTARNpApp*>(&otherApp)), 1);
  EXPECT_EQ(other, 185);
  EXPECT_EQ(document.GetValue(nullptr, kParamInteger, 0, 0, &other, nullptr), 0);
  EXPECT_EQ(document.GetValue("CFG_WISP_MTU", kParamInteger, 0, 0, nullptr, nullptr), 0);
}

TEST_F(ValueTest, TheTaskPriorityIsTheLastControlTasksAndZeroWhenUnreported) {
  int32_t priority = 77;
  // With no tasks reported the request still succeeds and gives 0, so a caller cannot tell a
  // missing task from a priority of 0.
  EXPECT_EQ(document.GetOwnValue("CFG_WISP_TSK_PRIORITY", kParamInteger, 0, 0, &priority), 1);
  EXPECT_EQ(priority, 0);

  // The first and third tasks match and the later one wins, giving 6. The 9 belongs to another
  // task, and the 8 to a name that differs in case.
  host.AddTask("ID_BLE_CTL_TSK", 3);
  host.AddTask("ID_BLE_SM_TSK", 9);
  host.AddTask("ID_BLE_CTL_TSK", 6);
  host.AddTask("id_ble_ctl_tsk", 8);
  EXPECT_EQ(document.GetOwnValue("CFG_WISP_TSK_PRIORITY", kParamInteger, 0, 0, &priority), 1);
  EXPECT_EQ(priority, 6);
  for (const Question& q : host.questions) {
    EXPECT_EQ(q.category, 1u);
    EXPECT_EQ(q.sender, nullptr);
  }
}

TEST_F(ValueTest, SettingAndTheOtherRequestsChangeNothing) {
  int32_t value = 1;
  ParamRequest request = {"CFG_WISP_MTU", kParamInteger, 0, 0, &value, nullptr};
  // The return value 0 says the request was not handled, and the MTU keeps the 185 from the
  // set-up.
  EXPECT_EQ(document.SetValue(&request), 0);
  EXPECT_EQ(document.configs.mtu, 185);
  EXPECT_EQ(document.AcceptRequest(1, RecordLine), 0);
  EXPECT_TRUE(document.ApproveRequest(1, RecordLine));
  document.NoOperation();
  EXPECT_TRUE(ReportedLines().empty());
  EXPECT_TRUE(host.sent.empty());
  // These hand out the document's own members and not copies, so a change made through them
  // changes the document.
  EXPECT_EQ(document.GetConfigs(), &document.configs);
  EXPECT_EQ(document.GetSettings(), &document.settings);
}

}  // namespace
