// oruhost driving the real plug-in with the bundle beside it: what the host
// answers reaches the plug-in's checks and generation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CliRunner.h"
#include "PluginProject.h"
#include "UnderWine.h"

namespace {

using testing::HasSubstr;
using testing::Not;

struct StatusCase {
  std::vector<std::string> args;
  std::string input;  // standard input
  int status;
  std::vector<std::string> out;  // lines that must be on standard output
  std::string err;               // text that must be on standard error
};

class CliPluginTest : public testing::Test {
protected:
  std::string Project(const std::string& name, const std::string& sections) {
    return WriteProject(dir, name, sections);
  }
  // A file of dir named in UTF-8 (Windows' std::filesystem takes a narrow
  // name as UTF-8 only through u8path).
  std::filesystem::path Utf8File(const std::string& name) const {
    return (std::filesystem::u8path(dir.path) / std::filesystem::u8path(name)).make_preferred();
  }
  std::string Utf8Native(const std::string& name) const { return Utf8File(name).u8string(); }
  // Writes it (creating its directories) and answers its path in UTF-8.
  std::string Utf8Write(const std::string& name, const std::string& content) const {
    const std::filesystem::path file = Utf8File(name);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file.u8string();
  }
  CliRun Run(const std::vector<std::string>& args, const std::string& input = "") {
    return RunOruhost(dir, args, input);
  }
  void Expect(const StatusCase& c);

  TempDir dir;
};

TEST_F(CliPluginTest, Info) {
  const CliRun run = Run({"-c", "info"});
  EXPECT_EQ(run.status, 0) << run.err;
  for (const char* line : {"= TARNpStartPlugin 0\n", "info api 110\n", "info text 1 BLE\n", "info icon 1002 16x16\n",
                           "info bitmap 1003 16x16\n"})
    EXPECT_THAT(run.out, HasSubstr(line));
}

TEST_F(CliPluginTest, ValuesAndTheTargetOfANewProject) {
  const CliRun run = Run({"--trace", "-c", "new; value CFG_WISP_MTU; value CFG_WISP_MTU text"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("ask 2 CFG_CPU_CORE_COUNT 0 0 -> 1 1\n"));
  EXPECT_THAT(run.out, HasSubstr("ask 2 CFG_CPU_CORE 1 0 -> 1 CM33\n"));
  EXPECT_THAT(run.out, HasSubstr("= ExecuteCommand 32780 1\nvalue CFG_WISP_MTU 1 247\n"));
}

// The keys come from the definition the plug-in was started with.
TEST_F(CliPluginTest, AKeyThePluginDoesNotAnswerGetsTheNearestKeyOfTheDefinition) {
  const std::string ownDefinition = dir.Write("own/WispPlugin.xml",
                                              "<MiddlewarePlugin><VelmFile>x.xml</VelmFile>"
                                              "<VelmFile>$(ORU_CFG_BRV)\\d\\own.xml</VelmFile></MiddlewarePlugin>");
  dir.Write("own/cfg/Brevo/d/own.xml",
            "<Settings><Configurations><Category name='General'>"
            "<PARAMETER symbol='CFG_OWN_KEY'/><Parameter SYMBOL='CFG_NOT_A_KEY'/>"
            "</Category></Configurations></Settings>");
  const std::vector<std::string> own = {"--plugin-def", ownDefinition, "--cfg", dir.Native("own/cfg")};
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"-c", "new; value CFG_WISP_MTUU"},
       "note the plug-in answered no value for 'CFG_WISP_MTUU'; did you mean 'CFG_WISP_MTU'? The definition's "
       "parameters are CFG_WISP_USE, CFG_WISP_MAX_CON_DEV_NUM, CFG_WISP_MAX_GATT_ATTR_NUM, CFG_WISP_MTU, "
       "CFG_WISP_RPA_INTERVAL, CFG_WISP_VERHDR and CFG_WISP_VERSTR\n"},
      {{"-c", "value CFG_WISP_VERHDR text"},
       "note the plug-in answered no value for 'CFG_WISP_VERHDR'; it is a parameter of the definition that the "
       "plug-in does not answer\n"},
      {{"-c", "value MTU"}, "; the definition's parameters are CFG_WISP_USE, "},
      {{own[0], own[1], own[2], own[3], "-c", "value CFG_OWN_KYE"},
       "note the plug-in answered no value for 'CFG_OWN_KYE'; did you mean 'CFG_OWN_KEY'? The definition's "
       "parameters are CFG_OWN_KEY\n"},
      {{"--plugin-def", dir.Native("none.xml"), "-c", "value CFG_WISP_MTUU"},
       "value CFG_WISP_MTUU 0 0\nnote the plug-in answered no value for 'CFG_WISP_MTUU'\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = Run(c.first);
    EXPECT_THAT(run.out, HasSubstr(c.second)) << testing::PrintToString(c.first);
  }
}

TEST_F(CliPluginTest, TheFpuAnswerPicksTheLibrary) {
  const std::string project = Project("p.3cf", kUseSection);
  struct FpuCase {
    const char* fpu;
    bool fpuLibrary;
    bool plainLibrary;
  };
  for (const FpuCase& c : {FpuCase{"1", true, false}, FpuCase{"0", false, true}, FpuCase{"none", false, false}}) {
    const std::string out = dir.Native(std::string("out-") + c.fpu);
    const CliRun run =
        Run({"-c", std::string("cpu fpu ") + c.fpu + "; open " + project + "; generate " + out + " e2studio"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("\\core0\\wisp_config.h :成功\n")) << c.fpu;
    EXPECT_TRUE(std::filesystem::exists(out + "/core0/wisp_config.c")) << c.fpu;
    EXPECT_EQ(std::filesystem::exists(out + "/core0/libwisp_fl.a"), c.fpuLibrary) << c.fpu;
    EXPECT_EQ(std::filesystem::exists(out + "/core0/libwisp_nl.a"), c.plainLibrary) << c.fpu;
  }
}

TEST_F(CliPluginTest, CheckJobPassesOnlyWithTheKernelObjectsTheMiddlewareNeeds) {
  const CliRun missing = Run({"check", Project("bare.3cf", kUseSection)});
  EXPECT_EQ(missing.status, 3);
  EXPECT_THAT(missing.out, HasSubstr("= CheckSettings false\n"));

  const std::string project = Project("kernel.3cf", std::string(kKernelSection) + kUseSection);
  const CliRun passed = Run({"check", project});
  EXPECT_EQ(passed.status, 0) << passed.out;
  EXPECT_THAT(passed.out, Not(HasSubstr("line 3")));

  const CliRun fewBlocks = Run({"-c", "open " + project + "; kernel set ID_BLE_EVT_MPF CFG_BLKCNT 5; check"});
  EXPECT_EQ(fewBlocks.status, 3);
  EXPECT_THAT(fewBlocks.out, HasSubstr("6未満"));
  EXPECT_THAT(fewBlocks.out, HasSubstr("= CheckSettings false\n"));
}

// The run's exit status, the lines on standard output and the text on
// standard error.
void CliPluginTest::Expect(const StatusCase& c) {
  const std::string what = testing::PrintToString(c.args) + " " + c.input;
  const CliRun run = Run(c.args, c.input);
  EXPECT_EQ(run.status, c.status) << what << "\n" << run.out << run.err;
  for (const std::string& line : c.out) EXPECT_THAT(run.out, HasSubstr(line + "\n")) << what;
  EXPECT_THAT(run.err, HasSubstr(c.err)) << what;
  // Lines end in a line feed alone on either system.
  EXPECT_THAT(run.out + run.err, Not(HasSubstr("\r"))) << what;
}

TEST_F(CliPluginTest, ExitStatusSaysWhetherThePluginReportedAFailure) {
  const std::string open = "open " + Project("p.3cf", std::string(kKernelSection) + kUseSection) + "; ";
  const std::string fewBlocks = "kernel set ID_BLE_EVT_MPF CFG_BLKCNT 4; check";
  const std::string generate = "generate " + dir.Native("out");
  const StatusCase cases[] = {
      {{"-c", open + "check"}, "", 0, {"= CheckSettings true"}, ""},
      {{"-c", open + fewBlocks}, "", 3, {"= CheckSettings false"}, ""},
      // A failure is remembered when a later step passes.
      {{"-c", open + fewBlocks + "; kernel set ID_BLE_EVT_MPF CFG_BLKCNT 8; check"},
       "",
       3,
       {"= CheckSettings true"},
       ""},
      {{dir.Write("session.txt", open + "\n" + fewBlocks + "\n")}, "", 3, {"= CheckSettings false"}, ""},
      {{}, open + "\n" + fewBlocks + "\n", 3, {"= CheckSettings false"}, ""},
      // A session error outranks the plug-in's failure.
      {{"-c", open + fewBlocks + "; bogus"}, "", 1, {"= CheckSettings false"}, "unknown command 'bogus'"},
      {{"--root", "/nonexistent", "-c", open + generate}, "", 3, {"= GenerateSources 0"}, ""},
      {{"--cfg", "/nonexistent", "-c", "new; check"},
       "",
       3,
       {"box error ok XMLException Error at file \"Z:\\nonexistent\\Brevo\\Wisp\\WispDefinition.xml\", "
        "line 0\\n  Message: cannot open file -> ok"},
       ""},
      {{"-c", open + "save " + dir.Native("p.bak")}, "", 3, {"= SaveProject 0"}, ""},
      {{"-c", open + "save " + dir.Native("saved.3cf")}, "", 0, {"= SaveProject 1"}, ""},
  };
  for (const StatusCase& c : cases) Expect(c);
}

TEST_F(CliPluginTest, ErrorsNameTheMistakeAndTheWayOut) {
  // The loader's reason: the dynamic linker's, or Windows' message (Wine's, in Japanese) with the path in it.
  const std::string text = dir.Write("text.dll", "text");
  const std::string japaneseText = Utf8Write("文書/text.dll", "text");  // the loader finds it by its name
  const bool windows = RunsWindowsHost();
  const std::string missingReason =
      windows ? "モジュールが見つかりません。" : "cannot open shared object file: No such file or directory";
  auto badReason = [windows](const std::string& file) {
    return windows ? file + " の EXE フォーマットが不正です。" : "file too short";
  };
  const StatusCase cases[] = {
      {{"genrate", "p.3cf", "out"},
       "",
       2,
       {},
       "oruhost: 'genrate' is not a job; did you mean 'generate'? The jobs are generate, check, set and demo"},
      {{"help"}, "", 0, {"usage: oruhost [OPTIONS] [SESSION-FILE | -c 'COMMAND; COMMAND; ...']"}, ""},
      {{"chek"},
       "",
       1,
       {},
       "oruhost: cannot read the session file 'chek': No such file or directory; did you mean 'check'?"},
      {{"version"},
       "",
       1,
       {},
       "oruhost: cannot read the session file 'version': No such file or directory; did you mean '--version'?"},
      // The first -c is not lost to the second.
      {{"-c", "open p.3cf; kernel set ID_BLE_EVT_MPF CFG_BLKCNT 2", "-c", "check"},
       "",
       2,
       {},
       "oruhost: -c may be given once; put all the commands in one -c, separated by ';'"},
      {{"-c", "genrate out"},
       "",
       1,
       {},
       "oruhost: unknown command 'genrate' (command 1 'genrate out'); did you mean 'generate'? 'help' lists the "
       "commands"},
      {{"-c", "new; show 5; forms"},
       "",
       1,
       {"= ExecuteCommand 33027 0"},
       "oruhost: the plug-in has no form 5; its forms: 0 BLE設定 (command 2 'show 5')"},
      {{"--plugin", "/nope/Wisp.dll", "-c", "info"},
       "",
       1,
       {},
       "oruhost: cannot load the plug-in '/nope/Wisp.dll': " + missingReason + "; give the plug-in with --plugin FILE"},
      {{"--plugin", text, "-c", "info"},
       "",
       1,
       {},
       "oruhost: cannot load the plug-in '" + text + "': " + badReason(text)},
      {{"--plugin", japaneseText, "-c", "info"},
       "",
       1,
       {},
       "oruhost: cannot load the plug-in '" + japaneseText + "': " + badReason(japaneseText)},
  };
  for (const StatusCase& c : cases) Expect(c);
}

TEST_F(CliPluginTest, VersionNamesTheHostAndThePlugin) {
  for (const char* option : {"--version", "-V"}) {
    const CliRun run = Run({option});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, testing::StartsWith("oruhost " WISP_VERSION "\nplug-in ")) << option;
    EXPECT_THAT(run.out, testing::EndsWith(": Wisp BLE Configuration Plug-in " WISP_VERSION "\n")) << option;
    EXPECT_EQ(run.err, "") << option;
  }
  const CliRun missing = Run({"--plugin", dir.Native("none.dll"), "--version"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err, HasSubstr("there is no plug-in '" + dir.Native("none.dll") + "'"));
}

// The cores' directories of the generation the tests run.
const char kCores[] = "cpu cores 0:CM33:core0 1:CM4:core1; ";

// What a first generation into a new directory reports.
const std::vector<std::string> kWritten = {
    "file written core0/include/wisp.h",
    "file written core0/wisp_config.c",
    "file written core0/wisp_config.h",
    "file written core0/wisp_core.c",
    "note generated for core 0 CM33 (core0)",
    "note nothing generated for core 1 CM4 (core1): the plug-in generates for the first core only"};

// The runs one after another into one output directory.
TEST_F(CliPluginTest, GenerateSaysWhatItWroteAndForWhichCore) {
  const std::string mtu185 = Project("185.3cf", kUseSection);
  const std::string generate = "; generate " + dir.Native("out");
  const StatusCase runs[] = {
      {{"-c", kCores + ("open " + mtu185) + generate}, "", 0, kWritten, ""},
      {{"-c", "cpu cores; open " + mtu185 + generate},
       "",
       0,
       {"file written wisp_config.h", "note generated for a target without cores, into the output directory itself"},
       ""},
      {{"-c", "cpu cores 0:CM33:../x; open " + mtu185 + generate},
       "",
       1,
       {},
       "oruhost: the directory '../x' of core 0 leads out of the output directory; give a directory inside it"},
      // The directory as the plug-in joins it, with a backslash.
      {{"-c", "cpu cores 0:CM33:a\\b; open " + mtu185 + generate},
       "",
       0,
       {"file written a/b/wisp_config.h", "note generated for core 0 CM33 (a/b)"},
       ""},
  };
  for (const StatusCase& run : runs) Expect(run);
  EXPECT_TRUE(std::filesystem::is_empty(dir.Native("out/core1")));
  EXPECT_FALSE(std::filesystem::exists(dir.Native("x")));
}

// Files anywhere under the directory, relative to it in generic form.
std::vector<std::string> FilesUnder(const std::string& top) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
    files.push_back(entry.path().lexically_relative(top).generic_u8string());
  std::sort(files.begin(), files.end());
  return files;
}

// A core directory in the other system's spelling, from a project file or a
// session: the plug-in would join it with a backslash, so the host refuses
// it before the plug-in writes anything, in or out of OUTDIR.
TEST_F(CliPluginTest, NoCoreDirectoryLeadsGenerationOutOfTheOutputDirectory) {
  const std::string out = dir.Native("a/b/out");
  std::filesystem::create_directories(out);
  // From the output directory up to the root, then down to dir/abs.
  std::string climb;
  for (const auto& name : std::filesystem::path(out).relative_path()) {
    (void)name;
    climb += "..\\";
  }
  std::string absolute = std::filesystem::path(dir.Native("abs")).relative_path().string();
  std::replace(absolute.begin(), absolute.end(), '/', '\\');
  const std::string directories[] = {"..\\..", "\\//../:", "a\\..\\..\\x", climb + absolute};
  for (const std::string& core : directories) {
    const std::string project = Project("q.3cf", "  <Target cpuid=\"1\" fpu=\"1\"><Core id=\"0\" name=\"CM33\" dir=\"" +
                                                     core + "\"/></Target>\n" + kUseSection);
    const std::string refusal = "oruhost: the directory '" + core + "' of core 0 leads out of the output directory";
    Expect({{"generate", project, out, "e2studio"}, "", 1, {}, refusal});
    Expect({{"-c", "cpu cores 0:CM33:" + core + "; open " + project + "; generate " + out + " e2studio"},
            "",
            1,
            {},
            refusal});
  }
  EXPECT_THAT(FilesUnder(dir.Native("a")), testing::ElementsAre("b", "b/out"));
  EXPECT_FALSE(std::filesystem::exists(dir.Native("abs")));
}

// The runs one after another into one output directory.
TEST_F(CliPluginTest, AnotherGenerateTellsRewrittenFilesFromUnchanged) {
  if (RunsUnderWine()) GTEST_SKIP() << kWineDoesNotMerge;
  const std::string mtu185 = Project("185.3cf", kUseSection);
  std::string mtu200 = kUseSection;
  mtu200.replace(mtu200.find("185"), 3, "200");
  const std::string generate = "; generate " + dir.Native("out");
  const StatusCase runs[] = {
      {{"-c", kCores + ("open " + mtu185) + generate}, "", 0, kWritten, ""},
      {{"-c", kCores + ("open " + mtu185) + generate},
       "",
       0,
       {"= GenerateSources 0\nfile unchanged core0/include/wisp.h", "file unchanged core0/wisp_config.h",
        "file unchanged core0/wisp_core.c"},
       ""},
      {{"-c", kCores + ("open " + Project("200.3cf", mtu200)) + generate},
       "",
       0,
       {"file written core0/wisp_config.h", "file unchanged core0/wisp_core.c"},
       ""},
      // Switched off: no step, and the files of the earlier runs stay.
      {{"-c", kCores + std::string("new") + generate},
       "",
       0,
       {"= GenerateSources 0\n= ExecuteCommand 32780 1\n"
        "note nothing was generated: the middleware is switched off in this project (CFG_WISP_USE is 0)",
        "note 5 files already under the output directory were left as they were"},
       ""},
  };
  for (const StatusCase& run : runs) Expect(run);
}

// A library missing from the install tree: the copy's detail line names it
// and gives the system's reason.
TEST_F(CliPluginTest, AFailedCopySaysWhichSourceAndWhy) {
  const std::filesystem::path bundleRoot = std::filesystem::path(ORUHOST).parent_path() / "root";
  std::filesystem::copy(bundleRoot, dir.Native("root"), std::filesystem::copy_options::recursive);
  std::filesystem::remove(dir.Native("root/middleware/wisp/lib/libwisp_fl.a"));
  const std::string project = Project("p.3cf", kUseSection);
  const CliRun run = Run({"--root", dir.Native("root"), "-c",
                          kCores + ("cpu fpu 1; open " + project + "; generate " + dir.Native("out") + " e2studio")});
  EXPECT_EQ(run.status, 3) << run.out << run.err;
  // Wine's text, in Japanese.
  const std::string reason = RunsWindowsHost() ? "ファイルが見つかりません。" : "No such file or directory";
  EXPECT_THAT(run.out,
              HasSubstr("\\core0\\libwisp_fl.a :失敗\nline 3 \\t" +
                        NativePathToWin(dir.Native("root/middleware/wisp/lib/libwisp_fl.a")) + ": " + reason + "\n"));
}

// The plug-in names the files it wrote in its code page.
TEST_F(CliPluginTest, GenerateIntoADirectoryNamedInJapanese) {
  Expect({{"-c", kCores + ("open " + Project("p.3cf", kUseSection)) + "; generate " + Utf8Native("出力")},
          "",
          0,
          kWritten,
          ""});
}

// Names and a typed text in Japanese, in UTF-8 on the command line, in a
// session file and on standard input alike: the host's files, the plug-in's
// and the form's box all get them.
TEST_F(CliPluginTest, JapaneseNamesAndTextsReachTheFilesAndTheForm) {
  const std::string project = Utf8Write("案件/p.3cf", ProjectText(kUseSection));
  auto session = [&](const std::string& n) {
    return kCores + ("open " + project) + "; show 0; type 1009 1あ50; commit; value CFG_WISP_MTU; save " +
           Utf8Native("案件/保存" + n + ".3cf") + "; generate " + Utf8Native("案件/出力" + n);
  };
  std::vector<std::string> out = kWritten;
  out.insert(out.end(), {"note control 1009 shows \"150\", not the typed \"1あ50\"", "value CFG_WISP_MTU 1 150",
                         "= SaveProject 1"});
  const StatusCase cases[] = {
      {{"-c", session("1")}, "", 0, out, ""},
      {{Utf8Write("設定/セッション.txt", session("2") + "\n")}, "", 0, out, ""},
      {{}, session("3") + "\n", 0, out, ""},
  };
  for (const StatusCase& c : cases) Expect(c);
  for (const char* n : {"1", "2", "3"})
    EXPECT_THAT(ReadAll(Utf8File(std::string("案件/保存") + n + ".3cf")), HasSubstr(">150<")) << n;
  // A name that the plug-in's code page cannot hold is refused before the plug-in sees it.
  Expect({{"-c", "open " + project + "; save " + Utf8Native("案件/€.3cf")},
          "",
          1,
          {},
          "cannot hold; the plug-in cannot take it"});
  EXPECT_FALSE(std::filesystem::exists(Utf8File("案件/€.3cf")));
}

// Every key the list shows is one 'kernel set' takes, with the value shown.
TEST_F(CliPluginTest, KernelListsTheKeysKernelSetTakes) {
  const std::string project = "open " + Project("p.3cf", std::string(kKernelSection) + kUseSection);
  const CliRun listed = Run({"-c", project + "; kernel"});
  ASSERT_EQ(listed.status, 0) << listed.err;
  EXPECT_THAT(listed.out, HasSubstr("kobj 8 ID_BLE_EVT_MPF "));
  EXPECT_THAT(listed.out, HasSubstr(" CFG_BLKCNT=8 "));
  std::string sets = project;
  int keys = 0;
  std::istringstream lines(listed.out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string kobj, kind, id, field;
    if (!(words >> kobj >> kind >> id) || kobj != "kobj") continue;
    while (words >> field) {
      const size_t equals = field.find('=');
      // A quoted value may hold blanks; the plain ones are enough here.
      if (field.compare(0, 4, "CFG_") == 0 && field.find('"') == std::string::npos) {
        sets += "; kernel set " + id + " " + field.substr(0, equals) + " " + field.substr(equals + 1);
        ++keys;
      }
    }
  }
  EXPECT_GT(keys, 8);
  const CliRun set = Run({"-c", sets + "; kernel"});
  EXPECT_EQ(set.status, 0) << set.err;
  EXPECT_EQ(set.out, listed.out) << sets;  // the same values set again change nothing
}

// The ANSI code page of a Windows host run with LC_ALL=C.
unsigned AnsiCodePageInC() {
#ifdef _WIN32
  return GetACP();
#else
  return 1252;
#endif
}

struct LanguageCase {
  const char* locale;
  std::vector<std::string> options;
  std::vector<std::string> out;  // lines that must be on standard output
};

TEST_F(CliPluginTest, TheLanguageIsTheLocalesUnlessGiven) {
  const std::string session = "open " + Project("p.3cf", std::string(kKernelSection) + kUseSection) +
                              "; forms; kernel set ID_BLE_EVT_MPF CFG_BLKCNT 4; check; generate " + dir.Native("out");
  const std::vector<std::string> japanese = {"form 0 BLE設定 ", "line 3 ID_BLE_EVT_MPFのメモリブロック数を6未満に",
                                             "\\wisp_config.h :成功"};
  const std::vector<std::string> english = {"form 0 \"BLE Settings\" ",
                                            "line 3 Do not set the number of memory blocks of ID_BLE_EVT_MPF below 6.",
                                            "\\wisp_config.h :Success"};
  // On Windows the plug-in's texts come in the system's ANSI code page: where it is not 932 the host says
  // why it cannot show Japanese. Wine started from Linux takes it from the locale (1252 in the C locale);
  // Windows has one for the whole system, whatever a program's LC_ALL.
  const std::string unshown = "note the system's ANSI code page is " + std::to_string(AnsiCodePageInC()) +
                              ", not 932: the plug-in's Japanese texts come as '?'; give --lang 1033, or run where "
                              "the code page is 932";
  const std::vector<std::string> japaneseInC =
      RunsWindowsHost() && AnsiCodePageInC() != 932 ? std::vector<std::string>{unshown} : japanese;
  const LanguageCase cases[] = {
      {"ja_JP.UTF-8", {}, japanese},
      {"ja", {}, japanese},
      {"C", {}, english},
      {"en_US.UTF-8", {}, english},
      {"C", {"--lang", "1041"}, japaneseInC},
      {"ja_JP.UTF-8", {"--lang", "1033"}, english},
  };
  for (const LanguageCase& c : cases) {
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"-c", session});
    const CliRun run = RunOruhost(dir, args, "", c.locale);
    const std::string what = std::string(c.locale) + " " + testing::PrintToString(c.options);
    EXPECT_EQ(run.status, 3) << run.err;  // the check fails
    for (const std::string& text : c.out) EXPECT_THAT(run.out, HasSubstr(text)) << what;
    if (c.out != std::vector<std::string>{unshown}) {
      EXPECT_THAT(run.out, Not(HasSubstr("ANSI code page"))) << what;
    }
  }
  const CliRun help = RunOruhost(dir, {"--help"}, "", "C");
  EXPECT_THAT(help.out, HasSubstr("1041 Japanese, 1033 English"));
}

}  // namespace
