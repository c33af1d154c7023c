// The oruhost program: its command line, exit status and output streams.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CliRunner.h"
#include "NotRegularFiles.h"
#include "oruhost/host/QuietOutput.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Starts the host as a child process and compares its exit status and captured text with fixed
// expectations. Fake puts the plug-in options ahead of a test's own words, and Run passes the list
// to RunOruhost with the fixture's directory, where the three streams are kept as files. The
// terminal tests skip Run and type through a pseudo-terminal instead, so there both streams arrive
// mixed in `out`. The statuses expected are 0 for success, 1 for a session or job that cannot go
// on, 2 for a wrong command line and 3 for a failure the plug-in reports.
class CliTest : public testing::Test {
protected:
  // GoogleTest builds a new fixture for each test, so the definition file is written afresh,
  // before the test body can call Fake.
  CliTest() { pluginDef = dir.Write("WispPlugin.xml", "<MiddlewarePlugin/>"); }

  // Runs of one test share the same stream files, each run overwriting the last. Earlier results
  // stay valid because CliRun holds the text itself. Without `input` the host finds an empty
  // standard input.
  CliRun Run(const std::vector<std::string>& args, const std::string& input = "") {
    return RunOruhost(dir, args, input);
  }

  // The options that load the stand-in plug-in.
  std::vector<std::string> Fake(std::vector<std::string> args) {
    // Inserted at the front so that the options come before a job word or session file: {"-c",
    // "info"} becomes --plugin, its file, --plugin-def, its file, -c, info.
    args.insert(args.begin(), {"--plugin", FAKE_PLUGIN, "--plugin-def", pluginDef});
    return args;
  }

  TempDir dir;
  std::string pluginDef;
};

TEST_F(CliTest, SessionFromTheCommandLineAFileAndStandardInput) {
  // All three ways of giving a session must open with the same lines. StartsWith leaves open what
  // the host prints after the answer to `info`.
  const std::string expected = "= TARNpStartPlugin 0\n= GetApiVersion 110\ninfo api 110\n";
  const CliRun fromText = Run(Fake({"-c", "info"}));
  EXPECT_EQ(fromText.status, 0) << fromText.err;
  EXPECT_THAT(fromText.out, StartsWith(expected));

  // The comment line must produce neither output nor an error, so the output still begins as it
  // does for `info` alone.
  const CliRun fromFile = Run(Fake({dir.Write("session.txt", "# the plug-in's information\ninfo\n")}));
  EXPECT_EQ(fromFile.status, 0) << fromFile.err;
  EXPECT_THAT(fromFile.out, StartsWith(expected));

  // With nothing after the options, the commands are read from standard input.
  const CliRun fromInput = Run(Fake({}), "info\nfinish\n");
  EXPECT_EQ(fromInput.status, 0) << fromInput.err;
  EXPECT_THAT(fromInput.out, StartsWith(expected));
}

struct ConsoleCase {
  std::vector<std::string> options;
  // Compared whole, so an empty string means that nothing at all may appear there.
  std::string echo;  // standard error
};

TEST_F(CliTest, ThePluginsConsoleEchoIsDroppedOrShownOnStandardError) {
  // Follows the output directory in the echoed line. With --raw the word after it is expected in
  // other bytes than without, while the rest of the echo stays the same.
  const std::string generated = "\\core0\\a.c :";
  const ConsoleCase cases[] = {
      {{}, ""},
      {{"--console"}, "new (none)\n" + dir.Win("out") + generated + "成功\nfinished\n"},
      {{"--console", "--raw"}, "new (none)\n" + dir.Win("out") + generated + "\x90\xAC\x8C\xF7\nfinished\n"},
  };
  for (const ConsoleCase& c : cases) {
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"-c", "new; generate " + dir.Native("out")});
    const CliRun run = Run(Fake(args));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, c.echo) << testing::PrintToString(c.options);
    // The host's own report of the message is on standard output in all three cases, whether or
    // not the echo is shown.
    EXPECT_THAT(run.out, HasSubstr("line 1 new (none)\n"));
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
      EXPECT_THAT(line, testing::AnyOf(StartsWith("= "), StartsWith("line "), StartsWith("add "), StartsWith("file "),
                                       StartsWith("note ")))
          << "not a host line";
  }
}

TEST_F(CliTest, QuietKeepsFilesNotesBoxesAndThePluginsMessages) {
  // The compiler word `bad` makes the plug-in report a failure, which gives both runs status 3 and
  // the "cannot open" message checked below.
  const std::string session = "new; generate " + dir.Native("out") + " bad; check; kernel";
  const CliRun loud = Run(Fake({"-c", session}));
  const CliRun quiet = Run(Fake({"--quiet", "--plugin-def=" + dir.Native("none.xml"), "-c", session}));
  EXPECT_EQ(quiet.status, 3);
  EXPECT_EQ(loud.status, 3);
  // Each text is first required in the loud run, so its absence from the quiet one proves that
  // --quiet removed it. The leading newline ties `add` to the start of a line.
  for (const char* line : {"= NewProject 0\n", "line 1 new (none)\n", "\nadd 0 2 ID_BLE_CTL_TSK "}) {
    EXPECT_THAT(loud.out, HasSubstr(line));
    EXPECT_THAT(quiet.out, Not(HasSubstr(line))) << quiet.out;
  }
  for (const char* line : {"line 3 \\tcannot open b.c\n", "note generated for core 0", "box warning ok Error: File",
                           "\nkobj 0 ID_BLE_CTL_TSK "})
    EXPECT_THAT(quiet.out, HasSubstr(line)) << quiet.out;
}

struct QuietCase {
  const char* line;
  // True when --quiet drops the line.
  bool leftOut;
};

// Calls the filter directly, without starting the host. The last cases are near misses: "address",
// "lines" and a lone "=" begin like dropped lines but lack the space after the keyword, so they
// must stay. Among the "line" texts, progress on a file is dropped and a message is kept.
TEST(QuietOutput, LeavesOutCallsProgressAndKernelObjectsHandedOver) {
  const QuietCase cases[] = {
      {"= NewProject 0", true},
      {"= ExecuteCommand 33031 1", true},
      {"line 1 Z:\\o\\a.c :成功", true},
      {"add 1 0 ID_T name=x", true},
      {"remove 1 0 ID_T", true},
      {"line 3 \\tcannot open", false},
      {"line 3 6未満", false},
      {"file written a.c", false},
      {"note nothing was generated", false},
      {"box error ok X -> ok", false},
      {"value CFG_WISP_MTU 1 247", false},
      {"kobj 1 ID_T", false},
      {"  1004 Button \"x\"", false},
      {"address", false},
      {"lines", false},
      {"=", false},
  };
  for (const QuietCase& c : cases) EXPECT_EQ(QuietLeavesOut(c.line), c.leftOut) << c.line;
}

TEST_F(CliTest, UsageErrorsExitTwoSessionErrorsOne) {
  const CliRun badOption = Run({"--bogus"});
  EXPECT_EQ(badOption.status, 2);
  // The whole stream is compared, so a usage error prints this one line and nothing else.
  EXPECT_EQ(badOption.err, "oruhost: unknown option '--bogus'; try 'oruhost --help'\n");

  // Commands are counted from 1, so `sav x` is command 2. The answer to `info` is still in the
  // output, because the commands before the mistake have already run.
  const CliRun badCommand = Run(Fake({"-c", "info; sav x"}));
  EXPECT_EQ(badCommand.status, 1);
  EXPECT_THAT(badCommand.err, HasSubstr("oruhost: unknown command 'sav' (command 2 'sav x'); did you mean 'save'?"));
  EXPECT_THAT(badCommand.out, HasSubstr("info api 110"));

  // The command line itself is correct here, so a missing session file gives 1 and not 2.
  const CliRun noFile = Run(Fake({dir.Native("none.txt")}));
  EXPECT_EQ(noFile.status, 1);
  EXPECT_THAT(noFile.err, HasSubstr("cannot read the session file '" + dir.Native("none.txt") + "'"));

  const CliRun help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, HasSubstr("usage: oruhost [OPTIONS]"));
}

TEST_F(CliTest, AtATerminalAMistakeEndsOnlyItsLine) {
#ifdef _WIN32
  GTEST_SKIP() << "the case types through a POSIX pseudo-terminal (forkpty), which Windows has not; on a pseudo "
                  "console (CreatePseudoConsole) under Wine 8 the host shows its banner and prompt, then reads the "
                  "end of its input before any typed line";
#else
  // Each entry is typed at a new prompt, so the mistake is in the third line typed, which is the
  // number the error names.
  const CliRun run =
      RunOruhostOnTerminal(Fake({}), {"help\n", "info\n", "sav x; value CFG_WISP_MTU\n", "value CFG_WISP_MTU\n"});
  EXPECT_EQ(run.status, 1);  // the mistake is remembered
  EXPECT_THAT(run.out, HasSubstr("'help' lists them; end with Ctrl-D"));
  EXPECT_THAT(run.out, HasSubstr("oruhost> "));
  EXPECT_THAT(run.out, HasSubstr("\n  show N "));
  EXPECT_THAT(run.out, HasSubstr("info api 110"));
  EXPECT_THAT(run.out, HasSubstr("oruhost: unknown command 'sav' (line 3, command 1 'sav x'); did you mean 'save'?"));
  // The rest of the mistaken line is dropped, the next line runs.
  const size_t value = run.out.find("value CFG_WISP_MTU 1 247");
  ASSERT_NE(value, std::string::npos) << run.out;
  // The first and last match are the same, so the value was printed once although the command was
  // typed twice: the copy after `sav x` did not run.
  EXPECT_EQ(value, run.out.rfind("value CFG_WISP_MTU 1 247")) << run.out;
  // Also fails when the error is missing, since find then gives npos, which no position exceeds.
  EXPECT_GT(value, run.out.find("unknown command")) << run.out;
  EXPECT_THAT(run.out, HasSubstr("line 1 finished"));
#endif
}

// A device would be read until memory runs out, a FIFO's open would wait
// for a writer: both are refused, by a job and by a session's open.
TEST_F(CliTest, WhatIsNoRegularFileIsRefusedAsAProject) {
#ifdef _WIN32
  // oruhost.exe makes \\.\pipe\NAME absolute as Z:\pipe\NAME; ProjectFileTest reads the pipe.
  const NotRegularFile files[] = {DeviceFile()};
#else
  const NotRegularFile files[] = {DeviceFile(), FifoFile(dir)};
#endif
  for (const NotRegularFile& file : files) {
    // An empty path means there is no such file to try here, so the case is passed over.
    if (file.path.empty()) continue;
    SCOPED_TRACE(file.path);
    // The host names the path as it made it absolute (\\NUL on Windows).
    const std::string refused = file.path + "': it is " + file.kind + ", not a regular file; check the path";
    const CliRun check = Run(Fake({"check", file.path}));
    EXPECT_EQ(check.status, 1);
    EXPECT_THAT(check.err, HasSubstr(refused));
    // `info` follows the refused `open` to show that the session ends there: its answer must not
    // appear.
    const CliRun open = Run(Fake({"-c", "open " + file.path + "; info"}));
    EXPECT_EQ(open.status, 1);
    EXPECT_THAT(open.err, HasSubstr(refused));
    EXPECT_THAT(open.out, Not(HasSubstr("info api")));
  }
}

TEST_F(CliTest, AtATerminalLinesAreEditedAndRecalledAndCtrlCDropsTheLineTyped) {
#ifdef _WIN32
  GTEST_SKIP() << "the case types through a POSIX pseudo-terminal (forkpty); the Windows console edits and recalls "
                  "lines itself";
#else
  // A key typed by mistake taken back, the line recalled with the up arrow,
  // a line abandoned with Ctrl-C.
  const CliRun run = RunOruhostOnTerminal(Fake({}), {"value CFG_WISP_MTX\x7fU\n", "\x1b[A\n", "valu\x03", "info\n"});
  // Neither the corrected key nor the line dropped with Ctrl-C counts as a mistake, which would
  // have given 1.
  EXPECT_EQ(run.status, 0) << run.out;
  size_t values = 0;
  for (size_t at = run.out.find("value CFG_WISP_MTU 1 247"); at != std::string::npos;
       at = run.out.find("value CFG_WISP_MTU 1 247", at + 1))
    ++values;
  // One answer comes from the corrected line, where the erase key removes X before U is typed, and
  // one from the up arrow, which runs that line again.
  EXPECT_EQ(values, 2u) << run.out;
  // Had `valu` been kept, this command would have been read as `valuinfo`.
  EXPECT_THAT(run.out, HasSubstr("info api 110")) << run.out;
  // Errors begin with "oruhost: " while the prompt is "oruhost> ", so prompts do not match. Output
  // without a newline would make substr throw.
  EXPECT_THAT(run.out.substr(run.out.find('\n')), Not(HasSubstr("oruhost: "))) << run.out;  // the banner aside
  EXPECT_THAT(run.out, HasSubstr("line 1 finished")) << run.out;
#endif
}

TEST_F(CliTest, JobsExitThreeWhenThePluginReportsAFailure) {
  const std::string project = dir.Write("p.3cf", "<OruProject/>");
  // The last word is the compiler; `good` and `bad` choose whether the plug-in reports a failure.
  EXPECT_EQ(Run(Fake({"generate", project, dir.Native("out"), "good"})).status, 0);
  const CliRun failed = Run(Fake({"generate", project, dir.Native("out"), "bad"}));
  EXPECT_EQ(failed.status, 3);
  EXPECT_THAT(failed.out, HasSubstr("line 3 \\tcannot open b.c\n"));
  EXPECT_EQ(Run(Fake({"check", project})).status, 0);  // no tasks: nothing fails

  const CliRun unreadable = Run(Fake({"check", dir.Native("none.3cf")}));
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_THAT(unreadable.err, HasSubstr("cannot read the project file '" + dir.Native("none.3cf") +
                                        "': No such file or directory; check the path\n"));

  const CliRun notXml = Run(Fake({"generate", dir.Write("text.3cf", "project"), dir.Native("out")}));
  EXPECT_EQ(notXml.status, 1);
  EXPECT_THAT(notXml.err, HasSubstr("it is not well-formed XML"));
  // The job must stop at opening the project, before the plug-in is asked to generate.
  EXPECT_THAT(notXml.out, Not(HasSubstr("GenerateSources")));

  // Nested deeper than the reader's stack could take.
  std::string deep;
  // None of these elements is closed, yet the error expected is about depth: the limit must act on
  // the way down, before the missing end tags are noticed.
  for (int i = 0; i < 22000; ++i) deep += "<a>";
  const CliRun tooDeep = Run(Fake({"check", dir.Write("deep.3cf", "<OruProject>" + deep + "</OruProject>")}));
  EXPECT_EQ(tooDeep.status, 1);
  EXPECT_THAT(tooDeep.err, HasSubstr("its elements nest more than 256 levels deep"));
}

TEST_F(CliTest, TheDemoRefusesADirectoryInUse) {
  // Writing a file inside it is what makes the directory exist and not be empty.
  const std::string used = dir.Write("used/keep.txt", "mine");
  const std::string file = dir.Write("file", "mine");
  const std::pair<std::string, const char*> cases[] = {
      {dir.Native("used"), "' is not empty; give the demo a new or empty directory: oruhost demo DIR\n"},
      {file, "' is not a directory; give the demo a new or empty directory"},
  };
  for (const auto& c : cases) {
    const CliRun run = Run(Fake({"demo", c.first}));
    EXPECT_EQ(run.status, 1) << c.first;
    EXPECT_THAT(run.err, HasSubstr("oruhost: '" + c.first + c.second));
    // Nothing on standard output means the refusal came before any plug-in call was reported.
    EXPECT_EQ(run.out, "") << c.first;
  }
  // Read after both refusals, to show that the demo left the existing files as they were.
  EXPECT_EQ(ReadAll(used), "mine");
  EXPECT_EQ(ReadAll(file), "mine");
}

}  // namespace
