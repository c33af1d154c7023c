// Source generation: script lists, copy lists, cores, compilers and the FPU filter.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "afxmodule.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

namespace fs = std::filesystem;

// Writes its output file with the MTU the document answers.
const char kScript[] =
    "local f = assert(io.open(TARNGetOutputFile(), 'wb'))\n"
    "f:write('mtu=' .. TARNGetParamInteger('CFG_WISP_MTU', 0))\n"
    "f:close()\n";

std::string Files(const std::string& list, const std::vector<std::string>& files) {
  std::string text = "<" + list + ">";
  for (const std::string& file : files) text += "<file>" + file + "</file>";
  return text + "</" + list + ">";
}

// The fixed name and the core together form the key under which the entry is looked up, as in
// FindEntry("GenericCM33"). An empty core makes the entry that runs when the document has no cores
// and the host gives no core or an empty one.
std::string Entry(const std::string& core, const std::string& lists) {
  return "<SourceGeneration name=\"Generic\" core=\"" + core + "\">" + lists + "</SourceGeneration>";
}

// The common lists go into SourceGeneration and the per-core entries into SourceGenerationList.
// Configurations stays empty, so the definition brings no parameters and the tests set the
// document's values by hand.
std::string Definition(const std::string& common, const std::string& entries = "") {
  return "<Settings><Configurations/><SourceGeneration>" + common + "</SourceGeneration><SourceGenerationList>" +
         entries + "</SourceGenerationList></Settings>";
}

// Fixture for running generation against real files. A test writes sources with Script or Write,
// loads a definition that names them, calls Generate, and then compares the lines gathered through
// RecordLine and the files under the output directory.
class GenerateTest : public DocumentTest {
protected:
  void SetUp() override {
    // The base set-up comes first because the directories below are made inside its temporary
    // directory. They have to exist before a script runs: io.open with 'wb' creates a file but not
    // the directory it lies in.
    DocumentTest::SetUp();
    fs::create_directories(dir.Native("out/core0"));
    fs::create_directories(dir.Native("out/core1"));
  }

  // Loads the definition, then the values generation works with.
  bool Load(const std::string& xml) {
    // On a failed load the values below are left alone, so a test that goes on after a failure has
    // to set configs.use itself.
    if (!LoadDefinition(xml)) return false;
    document.configs.use = true;
    // Differs from the 0 that kScript passes as its default, so "mtu=185" in an output file proves
    // that the value came from the document.
    document.configs.mtu = 185;
    return true;
  }
  // The file lands in plugin/gen, which a definition reaches as "gen\\" plus the name, relative to
  // the plug-in's directory.
  void Script(const std::string& name, const std::string& source = kScript) { dir.Write("plugin/gen/" + name, source); }
  // Returns void because ASSERT_EQ can be used only in such a function; a failure there ends this
  // helper and not the calling test. Zero is expected even when single steps fail, so the tests of
  // failures go by the reported lines.
  void Generate(const std::string& compiler = "gcc", const std::string& output = "out") {
    ASSERT_EQ(document.Generate(dir.Win(output).c_str(), compiler.c_str(), RecordLine), 0);
  }
  // The progress line of a step into the output directory.
  ReportedLine Ok(const std::string& path) const { return {kLineProgress, dir.Win(path) + " :ok"}; }
  // A failed step is followed by a kLineDetail line that starts with a tab and gives the reason,
  // so tests expect the two as a pair.
  ReportedLine Failed(const std::string& path) const { return {kLineProgress, dir.Win(path) + " :failed"}; }
  // For details whose wording is matched in part, such as interpreter messages, where comparing
  // whole ReportedLine values would be too strict.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const ReportedLine& line : ReportedLines()) texts.push_back(line.text);
    return texts;
  }
};

TEST_F(GenerateTest, NothingHappensWhileTheMiddlewareIsUnused) {
  Script("ble_cfg.lua");
  ASSERT_TRUE(Load(Definition(Files("ScriptFiles", {"gen\\ble_cfg.lua"}))));
  // Has to come after Load, which switches the middleware on. The script exists and would run, so
  // the silence below is due to this flag alone.
  document.configs.use = false;
  Generate();
  EXPECT_TRUE(ReportedLines().empty());
  EXPECT_TRUE(host.sent.empty());
  EXPECT_FALSE(Exists("out/ble_cfg"));
}

// A reload whose definition does not read keeps the user's values but
// nothing of the old definition: no step runs, and a line says why.
TEST_F(GenerateTest, ADefinitionThatFailedToLoadGeneratesNothing) {
  Script("ble_cfg.lua");
  Write("root/inc/ble.h", "header");
  const std::string good =
      Definition(Files("ScriptFiles", {"gen\\ble_cfg.lua"}) + Files("CopyFiles", {"$(ORU_ROOT)\\inc\\ble.h"}),
                 Entry("", Files("ScriptFiles", {"gen\\ble_cfg.lua"})));
  ASSERT_TRUE(Load(good));
  // Clears the loaded definition before the second load, so the files and lists of the first one
  // must not show up in what follows.
  document.Reset();
  std::string broken = good;
  // The 22 characters are the whole tag "<SourceGenerationList>", put back without its closing
  // bracket. The tag then runs into the next one and the text is no longer well-formed XML.
  broken.replace(broken.find("<SourceGenerationList>"), 22, "<SourceGenerationList");
  EXPECT_FALSE(Load(broken));
  // The failed load itself tells the user once, in a message box; the line expected further down
  // comes from Generate.
  ASSERT_EQ(boxes.texts().size(), 1u);
  // Load returned before it could set this. With the flag off Generate would stop without a word,
  // and the line about the definition would go untested.
  document.configs.use = true;
  Generate();
  EXPECT_THAT(ReportedLines(), ElementsAre(ReportedLine{kLineDetail, "Nothing was generated: the definition " +
                                                                         dir.Win("definition.xml") + " did not load"}));
  EXPECT_FALSE(Exists("out/ble_cfg"));
  EXPECT_FALSE(Exists("out/ble.h"));
}

TEST_F(GenerateTest, WithoutCoresRunsTheCommonListsThenTheEntryOfTheHostsCore) {
  Script("ble_cfg.lua");
  Script("core.lua");
  Write("root/inc/ble.h", "header");
  Write("root/lib/ble.lib", "library");
  // This answer selects the entry because the document has no cores of its own. The CM4 entry
  // names a script that is not written, so picking it by mistake would show as a failed line.
  host.SetText("CFG_CPU_CORE", 0, "CM33");
  ASSERT_TRUE(Load(Definition(
      Files("ScriptFiles", {"gen\\ble_cfg.lua"}) + Files("CopyFiles", {"$(ORU_ROOT)\\inc\\ble.h"}),
      Entry("CM33", Files("ScriptFiles", {"gen\\core.lua"}) + Files("CopyFiles", {"$(ORU_ROOT)\\lib\\ble.lib"})) +
          Entry("CM4", Files("ScriptFiles", {"gen\\other.lua"})))));
  // Generate may switch the module's resource handle while it works, but the caller must get back
  // the one it had.
  HINSTANCE before = AfxGetResourceHandle();
  Generate();
  // The order is fixed: common scripts, common copies, then the entry's scripts and the entry's
  // copies.
  EXPECT_THAT(ReportedLines(), ElementsAre(Ok("out/ble_cfg"), Ok("out/ble.h"), Ok("out/core"), Ok("out/ble.lib")));
  EXPECT_EQ(Read("out/ble_cfg"), "mtu=185");
  EXPECT_EQ(Read("out/core"), "mtu=185");
  EXPECT_EQ(Read("out/ble.h"), "header");
  EXPECT_EQ(Read("out/ble.lib"), "library");
  EXPECT_EQ(AfxGetResourceHandle(), before);
  // The core is asked for once in the whole run. Category 2 and the application as sender set this
  // question apart from those of Check, which use category 1 and no sender.
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0].key, "CFG_CPU_CORE");
  EXPECT_EQ(host.questions[0].category, 2u);
  EXPECT_EQ(host.questions[0].type, kParamText);
  EXPECT_EQ(host.questions[0].sender, host.app);
}

TEST_F(GenerateTest, WithoutAnEntryForTheCoreOnlyTheCommonListsRun) {
  Script("ble_cfg.lua");
  ASSERT_TRUE(
      Load(Definition(Files("ScriptFiles", {"gen\\ble_cfg.lua"}), Entry("CM4", Files("ScriptFiles", {"gen\\x.lua"})))));
  // The host has no answer for CFG_CPU_CORE, so the CM4 entry does not match. That is no error:
  // nothing is reported for the entry that was passed over.
  Generate();
  EXPECT_THAT(ReportedLines(), ElementsAre(Ok("out/ble_cfg")));
}

TEST_F(GenerateTest, TheSelectedCoreChoosesTheDirectoryAndTheEntry) {
  struct CoreCase {
    const char* name;
    std::vector<CoreInfo> cores;
    int32_t selected;
    std::vector<std::string> lines;  // relative to the temporary directory
  };
  // In the first case the selected 0 is the id of neither core, so files go straight into "out",
  // yet the CM33 entry still runs. In the second case id 1 belongs to CM4, so both lists write to
  // "out/core1" and the CM4 entry is used.
  const std::vector<CoreCase> cases = {
      {"no core selected", {{1, "CM33", "core0"}, {2, "CM4", "core1"}}, 0, {"out/common", "out/cm33"}},
      {"second core selected", {{0, "CM33", "core0"}, {1, "CM4", "core1"}}, 1, {"out/core1/common", "out/core1/cm4"}},
  };
  Script("common.lua");
  Script("cm33.lua");
  Script("cm4.lua");
  ASSERT_TRUE(Load(Definition(
      Files("ScriptFiles", {"gen\\common.lua"}),
      Entry("CM33", Files("ScriptFiles", {"gen\\cm33.lua"})) + Entry("CM4", Files("ScriptFiles", {"gen\\cm4.lua"})))));
  for (const CoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReportedLines().clear();
    document.cores = c.cores;
    // Compared with the id in a CoreInfo and not with its position in the list. By position, the
    // first case would select CM33 and write to "out/core0".
    document.configs.selectedCoreId = c.selected;
    Generate();
    std::vector<ReportedLine> expected;
    for (const std::string& line : c.lines) expected.push_back(Ok(line));
    EXPECT_THAT(ReportedLines(), ElementsAreArray(expected));
    // The second line belongs to the entry's script, so this proves that the chosen entry really
    // ran and did not just report success.
    EXPECT_EQ(Read(c.lines[1]), "mtu=185");
  }
}

TEST_F(GenerateTest, EntriesForEveryCompilerComeFirstThenThoseOfTheRequestedOne) {
  for (const char* name : {"a.lua", "b.lua", "c.lua", "d.lua"}) Script(name);
  ASSERT_TRUE(
      Load(Definition("<ScriptFiles><file>gen\\a.lua</file><Compiler name=\"X\"><file>gen\\b.lua</file></Compiler>"
                      "<file>gen\\c.lua</file><Compiler name=\"Y\"><file>gen\\d.lua</file></Compiler></ScriptFiles>")));
  struct CompilerCase {
    const char* compiler;
    std::vector<std::string> outputs;
  };
  // The files outside a Compiler element keep their order, a then c, although b stands between
  // them in the definition. Names are compared with their letter case, so "x" does not get the
  // files of "X". An empty compiler name gets the common files once, not twice.
  const std::vector<CompilerCase> cases = {
      {"X", {"a", "c", "b"}},
      {"Y", {"a", "c", "d"}},
      {"x", {"a", "c"}},
      {"", {"a", "c"}},
  };
  for (const CompilerCase& c : cases) {
    SCOPED_TRACE(c.compiler);
    ReportedLines().clear();
    Generate(c.compiler);
    std::vector<ReportedLine> expected;
    for (const std::string& output : c.outputs) expected.push_back(Ok("out/" + output));
    EXPECT_THAT(ReportedLines(), ElementsAreArray(expected));
  }
}

TEST_F(GenerateTest, TheOutputPathDropsOnlyTheScriptNamesLastExtension) {
  Script("wisp_config.h.lua");
  Script("plain");
  // The dot in the directory name is deliberate. Cutting the full path "out.d\\plain" at its last
  // dot would leave "out", so the extension has to be looked for in the script's name alone.
  fs::create_directories(dir.Native("out.d"));
  ASSERT_TRUE(Load(Definition(Files("ScriptFiles", {"gen\\wisp_config.h.lua", "gen\\plain"}))));
  Generate("gcc", "out.d");
  EXPECT_THAT(ReportedLines(), ElementsAre(Ok("out.d/wisp_config.h"), Ok("out.d/plain")));
  EXPECT_EQ(Read("out.d/plain"), "mtu=185");
}

TEST_F(GenerateTest, AFailedScriptReportsTheInterpretersMessageAndTheNextOneRuns) {
  Script("broken.lua", "local x = 1\nerror('no luck')\n");
  Script("good.lua");
  ASSERT_TRUE(Load(Definition(Files("ScriptFiles", {"gen\\missing.lua", "gen\\broken.lua", "gen\\good.lua"}))));
  Generate();
  std::vector<std::string> texts = Texts();
  // Two lines for each of the two failures and one for the success. The check is fatal because the
  // lines are indexed below.
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(ReportedLines()[0], Failed("out/missing"));
  EXPECT_EQ(ReportedLines()[1].kind, kLineDetail);
  EXPECT_THAT(texts[1], StartsWith("\tcannot open "));
  EXPECT_THAT(texts[1], HasSubstr("missing.lua"));
  EXPECT_EQ(ReportedLines()[2], Failed("out/broken"));
  EXPECT_EQ(ReportedLines()[3].kind, kLineDetail);
  EXPECT_THAT(texts[3], HasSubstr("broken.lua:2: no luck"));
  EXPECT_EQ(ReportedLines()[4], Ok("out/good"));
}

TEST_F(GenerateTest, ScriptsOfOneListShareTheirGlobalsAndNoOtherList) {
  // The value goes through tostring because f:write raises an error on nil, which would turn the
  // expected "nil" into a failed script.
  const char* report =
      "local f = assert(io.open(TARNGetOutputFile(), 'wb'))\n"
      "f:write(tostring(shared))\n"
      "f:close()\n";
  // Without "local" the name is a global, so it outlives this script for as long as the list's
  // interpreter state is kept.
  Script("first.lua", "shared = 'from first'\n");
  Script("second.lua", report);
  Script("third.lua", report);
  // The first two scripts share the common list and therefore the global. The third is in the
  // entry's list, which starts without it.
  ASSERT_TRUE(Load(Definition(Files("ScriptFiles", {"gen\\first.lua", "gen\\second.lua"}),
                              Entry("", Files("ScriptFiles", {"gen\\third.lua"})))));
  Generate();
  EXPECT_EQ(Read("out/second"), "from first");
  EXPECT_EQ(Read("out/third"), "nil");
}

TEST_F(GenerateTest, CopiesFilesWithTheirTimesAndDirectoriesWhole) {
  Write("root/inc/ble.h", "header");
  Write("root/tree/a.h", "a");
  Write("root/tree/sub/b.h", "b");
  SetTimes(dir, "root/inc/ble.h", kPastTimes);
  // A file inside a directory is given old times too, to see that copying a whole tree keeps them
  // as well as copying a single file does.
  SetTimes(dir, "root/tree/sub/b.h", kPastTimes);
  ASSERT_TRUE(Load(Definition(Files("CopyFiles", {"$(ORU_ROOT)\\inc\\ble.h", "$(ORU_ROOT)\\tree"}))));
  Generate();
  EXPECT_THAT(ReportedLines(), ElementsAre(Ok("out/ble.h"), Ok("out/tree")));
  EXPECT_EQ(TimesOf(dir, "out/ble.h"), kPastTimes);
  // For a file within a copied directory the test asks for the modification time alone; for the
  // single file above it compares the full set of times.
  EXPECT_EQ(TimesOf(dir, "out/tree/sub/b.h").modification, kPastTimes.modification);
  EXPECT_EQ(Read("out/ble.h"), "header");
  EXPECT_EQ(Read("out/tree/a.h"), "a");
  EXPECT_EQ(Read("out/tree/sub/b.h"), "b");
}

// The shell's copy, which the missing source goes to, says why.
TEST_F(GenerateTest, AMissingSourceIsAFailureWithTheSourceAndTheSystemsReason) {
  Write("root/inc/ble.h", "header");
  ASSERT_TRUE(Load(Definition(
      Files("CopyFiles", {"$(ORU_ROOT)\\inc\\missing.h", "$(ORU_ROOT)\\gone\\lib.a", "$(ORU_ROOT)\\inc\\ble.h"}))));
  Generate();
  // Windows tells a missing directory from a missing file.
  const std::string fileNotFound = SystemErrorText(ERROR_FILE_NOT_FOUND, ENOENT);
  // The first argument is the Windows code and the second the errno value. Windows has a different
  // text for each of the two cases, while elsewhere both come from ENOENT and read the same.
  const std::string pathNotFound = SystemErrorText(ERROR_PATH_NOT_FOUND, ENOENT);
  // An empty text would make the expected details end after the colon and so accept a message
  // without a reason.
  ASSERT_FALSE(fileNotFound.empty());
  ASSERT_FALSE(pathNotFound.empty());
  // The progress line names the destination and the detail names the source. The third file is
  // still copied after two failures.
  EXPECT_THAT(
      ReportedLines(),
      ElementsAre(Failed("out/missing.h"),
                  ReportedLine{kLineDetail, "\t" + dir.Win("root/inc/missing.h") + ": " + fileNotFound},
                  Failed("out/lib.a"),
                  ReportedLine{kLineDetail, "\t" + dir.Win("root/gone/lib.a") + ": " + pathNotFound}, Ok("out/ble.h")));
}

// A read-only destination, as Windows refuses to overwrite one.
TEST_F(GenerateTest, AFailedCopyGivesTheSystemsReasonAndKeepsTheOldFile) {
  Write("root/inc/ble.h", "header");
  Write("out/ble.h", "old");
  // Mode 0444 takes away write permission, so the copy fails at the destination although the
  // source can be read.
  fs::permissions(dir.Native("out/ble.h"), fs::perms(0444));
  ASSERT_TRUE(Load(Definition(Files("CopyFiles", {"$(ORU_ROOT)\\inc\\ble.h"}))));
  Generate();
  // The detail holds just the reason here, with no path before it, unlike the one for a missing
  // source.
  EXPECT_THAT(ReportedLines(), ElementsAre(Failed("out/ble.h"), ReportedLine{kLineDetail, "\t" + AccessDeniedText()}));
  EXPECT_EQ(Read("out/ble.h"), "old");
}

TEST_F(GenerateTest, WithoutCoresTheEntrysFilesAreCopiedOnlyWhenOutOfDate) {
  Write("root/lib/new.lib", "new source");
  Write("root/lib/old.lib", "old source");
  Write("out/new.lib", "older copy");
  Write("out/old.lib", "newer copy");
  fs::file_time_type now = fs::file_time_type::clock::now();
  // The copy of new.lib is two hours old and its source one hour, so it is out of date and gets
  // replaced. The copy of old.lib was written just now and is newer than its hour-old source, so
  // it must stay as it is.
  fs::last_write_time(dir.Native("out/new.lib"), now - std::chrono::hours(2));
  fs::last_write_time(dir.Native("root/lib/new.lib"), now - std::chrono::hours(1));
  fs::last_write_time(dir.Native("root/lib/old.lib"), now - std::chrono::hours(1));
  // An empty answer selects the entry whose core is empty, which holds both libraries.
  host.SetText("CFG_CPU_CORE", 0, "");
  ASSERT_TRUE(
      Load(Definition("", Entry("", Files("CopyFiles", {"$(ORU_ROOT)\\lib\\new.lib", "$(ORU_ROOT)\\lib\\old.lib"})))));
  Generate();
  // A file that is up to date is reported like one that was copied, so the contents have to tell
  // the two apart.
  EXPECT_THAT(ReportedLines(), ElementsAre(Ok("out/new.lib"), Ok("out/old.lib")));
  EXPECT_EQ(Read("out/new.lib"), "new source");
  EXPECT_EQ(Read("out/old.lib"), "newer copy");
}

// The per-core copy list of a target with cores, by compiler and FPU answer.
class FpuFilterTest : public GenerateTest {
protected:
  void SetUp() override {
    GenerateTest::SetUp();
    Write("root/lib/ble_fl.lib", "fpu");
    Write("root/lib/ble_nl.lib", "no fpu");
    // One core with id 0, whose files go to "out/core0". Being CM33, it matches the entry that
    // LoadEntry builds.
    document.cores = {{0, "CM33", "core0"}};
  }
  // The entry of core CM33: `files` for "e2studio", both libraries for "E2STUDIO".
  void LoadEntry(const std::vector<std::string>& files) {
    // The two compiler names differ in letter case alone. Since the second lists both libraries, a
    // filter that ignored case would drop one of them.
    std::string copyFiles = "<CopyFiles><Compiler name=\"e2studio\">";
    for (const std::string& file : files) copyFiles += "<file>" + file + "</file>";
    copyFiles +=
        "</Compiler><Compiler name=\"E2STUDIO\"><file>$(ORU_ROOT)\\lib\\ble_fl.lib</file>"
        "<file>$(ORU_ROOT)\\lib\\ble_nl.lib</file></Compiler></CopyFiles>";
    ASSERT_TRUE(Load(Definition("", Entry("CM33", copyFiles))));
  }
};

TEST_F(FpuFilterTest, E2studioGetsTheLibraryThatSuitsTheFpu) {
  LoadEntry({"$(ORU_ROOT)\\lib\\ble_fl.lib", "$(ORU_ROOT)\\lib\\ble_nl.lib"});
  struct FpuCase {
    const char* compiler;
    int32_t fpu;  // -1: not answered
    std::vector<std::string> copied;
  };
  // Any answer other than 0 tried here, 1 as well as 2, keeps ble_fl.lib, and 0 keeps ble_nl.lib.
  // Without an answer neither is copied. "E2STUDIO" gets both, whatever the FPU.
  const std::vector<FpuCase> cases = {
      {"e2studio", 1, {"out/core0/ble_fl.lib"}},
      {"e2studio", 2, {"out/core0/ble_fl.lib"}},
      {"e2studio", 0, {"out/core0/ble_nl.lib"}},
      {"e2studio", -1, {}},
      {"E2STUDIO", 1, {"out/core0/ble_fl.lib", "out/core0/ble_nl.lib"}},
  };
  for (const FpuCase& c : cases) {
    SCOPED_TRACE(std::string(c.compiler) + " " + std::to_string(c.fpu));
    ReportedLines().clear();
    // A new host for each case, so that no answer from an earlier one remains; the case of -1
    // depends on that. The questions of Generate are then looked for on this host and not on the
    // fixture's, hence the copied modules and root path.
    DocumentHost scripted;
    scripted.resourceModule = module;
    scripted.pluginModule = module;
    scripted.rootPath = host.rootPath;
    if (c.fpu >= 0) scripted.SetInteger("CFG_FPU", 0, c.fpu);
    Generate(c.compiler);
    std::vector<ReportedLine> expected;
    for (const std::string& path : c.copied) expected.push_back(Ok(path));
    EXPECT_THAT(ReportedLines(), ElementsAreArray(expected));
    // The question is put just when the filter applies; for the other spelling the host must not
    // be bothered.
    bool asked = !scripted.questions.empty();
    EXPECT_EQ(asked, std::string(c.compiler) == "e2studio");
  }
}

TEST_F(FpuFilterTest, TheFilterMatchesWholeCharactersOfCodePage932) {
  // The trail byte of this character (katakana ha) is "n", followed by "l".
  const std::string katakana = "\x83\x6E";
  // The same in UTF-8, from which each system names the file (std::filesystem
  // built by mingw takes no code page 932 name).
  const fs::path source = fs::path(dir.path) / fs::u8path("root/lib/\xE3\x83\x8Fl_fl.lib");
  std::ofstream(source, std::ios::binary) << "fpu, odd name";
  LoadEntry({"$(ORU_ROOT)\\lib\\" + katakana + "l_fl.lib", "$(ORU_ROOT)\\lib\\ble_nl.lib"});
  host.SetInteger("CFG_FPU", 0, 1);
  Generate("e2studio");
  // Just one line is expected: ble_nl.lib is filtered out and the odd name stays. The name is
  // appended to the converted directory as raw code page 932 bytes, the form in which the
  // definition gave it.
  EXPECT_THAT(ReportedLines(),
              ElementsAre(ReportedLine{kLineProgress, dir.Win("out/core0") + "\\" + katakana + "l_fl.lib :ok"}));
}

TEST_F(FpuFilterTest, TheCopyListOfTheDefinitionIsNotChangedByTheFilter) {
  LoadEntry({"$(ORU_ROOT)\\lib\\ble_fl.lib", "$(ORU_ROOT)\\lib\\ble_nl.lib"});
  host.SetInteger("CFG_FPU", 0, 1);
  Generate("e2studio");
  const VELM::CTARNVelmSourceGen* entry = document.settings.sourceGenerationList.FindEntry("GenericCM33");
  ASSERT_NE(entry, nullptr);
  // One of the two libraries was copied, yet both are still in the entry. Filtering must work on a
  // copy, or a later run with another FPU answer would miss a file.
  EXPECT_EQ(entry->copyFiles.count("e2studio"), 2u);
}

TEST_F(FpuFilterTest, AnUnansweredFpuQuestionFailsTheListWithoutALine) {
  // The empty key stands for files of every compiler, so the list holds nothing specific to
  // "e2studio".
  VELM::CompilerFileMap list = {{"", "$(ORU_ROOT)\\lib\\ble_fl.lib"}};
  // The missing answer fails the whole list before a file is tried, which is why there is no line
  // at all. With "gcc" below, the same list needs no answer and is copied.
  EXPECT_FALSE(document.CopyFileListFiltered("e2studio", RecordLine, dir.Win("out"), list));
  EXPECT_TRUE(ReportedLines().empty());
  EXPECT_TRUE(document.CopyFileListFiltered("gcc", RecordLine, dir.Win("out"), list));
  EXPECT_THAT(ReportedLines(), ElementsAre(Ok("out/ble_fl.lib")));
}

}  // namespace

namespace {

// Names under the directory, relative to it in generic form.
std::vector<std::string> NamesUnder(const std::string& top) {
  // Sorted because the iterator's order is unspecified. The generic UTF-8 form uses forward
  // slashes, so the expected names are the same on each system.
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(top))
    names.push_back(entry.path().lexically_relative(top).generic_u8string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// A path the plug-in writes to, from a core's directory or a file name of the
// definition, as the system would open it: one that leads out of where the
// step may write is a failed step, and nothing is written.
TEST_F(GenerateTest, NoStepWritesOutOfItsDirectory) {
  // The output directory lies two levels down so that a path climbing out of it still ends inside
  // the temporary directory, where a stray file would be noticed. "sub" and "lib" exist because a
  // path such as "sub/../.." can otherwise fail to open for want of the directory, which would
  // hide a write that was not refused.
  fs::create_directories(dir.Native("o/out/sub"));
  fs::create_directories(dir.Native("o/out/lib"));
  fs::create_directories(dir.Native("plugin/gen/sub"));
  fs::create_directories(dir.Native("root/inc"));
  fs::create_directories(dir.Native("root/lib"));
  // These sources are really there: "plugin/gen/sub/../../../up.lua" and "root/lib/../../up.lib"
  // both end here. A refusal must therefore come from the destination and not from a missing
  // source.
  Write("up.lua", kScript);
  Write("up.lib", "library");
  // The native name of 表.lib; Windows' std::filesystem takes UTF-8 only through u8path.
  const fs::path kanji = fs::u8path("\xE8\xA1\xA8.lib");
  std::ofstream(fs::path(dir.Native("root/lib")) / kanji, std::ios::binary) << "kanji";
  Script("core.lua");
  const std::string out = dir.Win("o/out");
  // The path is expected as it was put together, with its dots and mixed separators, and the
  // detail names the directory that the step had to stay in.
  auto refused = [&](const std::string& path, const std::string& directory) {
    return std::vector<ReportedLine>{{kLineProgress, path + " :failed"},
                                     {kLineDetail, "\t" + path + " leads out of " + directory}};
  };
  struct StepCase {
    const char* name;
    std::string common;  // the common lists
    std::vector<CoreInfo> cores;
    std::vector<ReportedLine> lines;
  };
  // The output name is what follows the last backslash, so forward slashes stay part of it:
  // "$(ORU_ROOT)\\lib/../../up.lib" gives "lib/../../up.lib". Joined to "o/out" that would be
  // "o/up.lib", one level too high. A refused core directory gives one pair of lines although both
  // the common list and the entry name a script.
  const StepCase cases[] = {
      {"core directory",
       Files("ScriptFiles", {"gen\\core.lua"}),
       {{0, "CM33", "..\\.."}},
       refused(out + "\\..\\..", out)},
      {"mixed core directory",
       Files("ScriptFiles", {"gen\\core.lua"}),
       {{0, "CM33", "sub\\//../.."}},
       refused(out + "\\sub\\//../..", out)},
      {"script name", Files("ScriptFiles", {"gen\\sub/../../../up.lua"}), {}, refused(out + "\\sub/../../../up", out)},
      {"copy name",
       Files("CopyFiles", {"$(ORU_ROOT)\\lib/../../up.lib"}),
       {},
       refused(out + "\\lib/../../up.lib", out)},
      {"copy of a parent", Files("CopyFiles", {"$(ORU_ROOT)\\inc\\.."}), {}, refused(out + "\\..", out)},
      // 表 ends in the byte of the backslash, which separates nothing there.
      {"copy name in code page 932",
       Files("CopyFiles", {"$(ORU_ROOT)\\lib\\\x95\x5C.lib"}),
       {},
       {{kLineProgress, out + "\\\x95\x5C.lib :ok"}}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReportedLines().clear();
    ASSERT_TRUE(Load(Definition(c.common, Entry("CM33", Files("ScriptFiles", {"gen\\core.lua"})))));
    // Cases without cores run the common list alone, since the host names no core and the CM33
    // entry does not match.
    document.cores = c.cores;
    Generate("gcc", "o/out");
    EXPECT_THAT(ReportedLines(), ElementsAreArray(c.lines));
  }
  EXPECT_EQ(ReadAll(fs::path(dir.Native("o/out")) / kanji), "kanji");
  // The complete content of "o": the directories made above and the one permitted copy. It would
  // reveal a file that a refused step had left beside "out".
  EXPECT_THAT(NamesUnder(dir.Native("o")), ElementsAre("out", "out/lib", "out/sub", "out/\xE8\xA1\xA8.lib"));
  // Where the script name and the plain core directory would have written: "o/out/sub/../../../up"
  // and "o/out/../../core" both end at the top of the temporary directory.
  EXPECT_FALSE(Exists("up"));
  EXPECT_FALSE(Exists("core"));
}
