// oruhost demo from scratch: the session it runs, the sources it generates
// (which must compile), the project it saves and the export with its style
// sheet.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "CliRunner.h"

namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// One demo run for every test of this file.
class DemoTest : public testing::Test {
protected:
  // The test framework calls this once, before the first test of the suite. The tests then only
  // read the result and the files left in the demo directory, so they do not depend on each
  // other's order.
  static void SetUpTestSuite() {
    dir = new TempDir;
    demo = dir->Native("demo");
    // The path must be set before this line, which passes it to the host and waits for the whole
    // session.
    run = new CliRun(RunOruhost(*dir, {"demo", demo}));
  }
  static void TearDownTestSuite() {
    delete run;
    delete dir;
  }

  // An empty name gives the directory itself, which the compile test uses as an include path.
  static std::string Core0(const std::string& name) { return demo + "/out/core0/" + name; }

  static TempDir* dir;
  static std::string demo;
  static CliRun* run;
};

TempDir* DemoTest::dir = nullptr;
std::string DemoTest::demo;
CliRun* DemoTest::run = nullptr;

TEST_F(DemoTest, RunsToItsEndAndShowsEachStep) {
  ASSERT_EQ(run->status, 0) << run->err << run->out;
  EXPECT_EQ(run->err, "");  // the plug-in's echo is not shown without --console
  // Each text spans a command and the lines right after it, so a match also proves that the answer
  // follows its command. The order of the texts among themselves is not checked. CheckSettings is
  // expected both true and false, since the session passes through a setting that is refused.
  for (const char* lines :
       {"> new\n= TARNpStartPlugin 0\n= NewProject 0\n",
        "> value CFG_WISP_MTU\n= ExecuteCommand 32780 1\nvalue CFG_WISP_MTU 1 185\n",
        "value CFG_WISP_RPA_INTERVAL 1 600\n",
        "> type 1009 300\nnote control 1009 shows \"247\", not the typed \"300\"\n", "> check\n= CheckSettings true\n",
        "ID_BLE_EVT_MPFのメモリブロック数を6未満に設定しないでください。\n= CheckSettings false\n",
        "= GenerateSources 0\n"})
    EXPECT_THAT(run->out, HasSubstr(lines));
  // The pattern wants a remark line directly above the click and the added row directly below it.
  EXPECT_THAT(run->out, ContainsRegex("\n# [^\n]+\n> click 1004\nadd 0 0 ID_BLE_CTL_TSK "));
  EXPECT_THAT(run->out, HasSubstr("#   style sheet   " + demo + "/Wisp.xsl\n"));
  EXPECT_THAT(run->out, Not(HasSubstr("(not written)")));
}

TEST_F(DemoTest, GeneratedSourcesCompileWithTheFpuLibraryOnly) {
  // With -fsyntax-only no object file is written, and -Werror turns a mere warning into a failure.
  const std::string flags =
      " -fsyntax-only -Wall -Werror -I" + ShellQuoted(Core0("")) + " -I" + ShellQuoted(Core0("include"));
  for (const char* source : {"wisp_config.c", "wisp_core.c"}) {
    ASSERT_TRUE(fs::exists(Core0(source))) << source;
    EXPECT_EQ(std::system((C_COMPILER + flags + " " + ShellQuoted(Core0(source))).c_str()), 0) << source;
  }
  // With -x c the header is compiled as a source of its own, so it must not rely on an earlier
  // include.
  EXPECT_EQ(std::system((C_COMPILER + flags + " -x c " + ShellQuoted(Core0("wisp_config.h"))).c_str()), 0);
  // The newline ends the number, so 1850 would not match.
  EXPECT_THAT(ReadAll(Core0("wisp_config.h")), ContainsRegex("#define WISP_CFG_ATT_MTU +185\n"));
  EXPECT_TRUE(fs::exists(Core0("libwisp_fl.a")));
  EXPECT_FALSE(fs::exists(Core0("libwisp_nl.a")));
}

TEST_F(DemoTest, TheSavedProjectReopensWithTheTypedValues) {
  // A second process opens the saved file, so 185 and 600 can only come from what the demo wrote.
  const CliRun reopened =
      RunOruhost(*dir, {"-c", "open " + demo + "/demo.3cf; value CFG_WISP_MTU; value CFG_WISP_RPA_INTERVAL; check"});
  EXPECT_EQ(reopened.status, 0) << reopened.err;
  EXPECT_THAT(reopened.out, HasSubstr("value CFG_WISP_MTU 1 185\n"));
  EXPECT_THAT(reopened.out, HasSubstr("value CFG_WISP_RPA_INTERVAL 1 600\n"));
  EXPECT_THAT(reopened.out, HasSubstr("= CheckSettings true\n"));
}

TEST_F(DemoTest, TheExportHasItsStyleSheetBesideIt) {
  EXPECT_THAT(ReadAll(demo + "/demo.xml"), HasSubstr("<CFG_WISP_MTU>185</CFG_WISP_MTU>"));
  ASSERT_TRUE(fs::exists(demo + "/Wisp.xsl"));
  // The copy must have the same content as the style sheet in the build's configuration directory.
  EXPECT_EQ(ReadAll(demo + "/Wisp.xsl"), ReadAll(std::string(BIN_DIR) + "/cfg/Brevo/Wisp/Wisp.xsl"));
}

}  // namespace
