// The host driving a stand-in plug-in: the calls it makes, the records it
// hands over, the lines it prints and how a session ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "ReadAll.h"
#include "TempDir.h"
#include "oruhost/cli/Session.h"
#include "oruhost/host/HostPaths.h"
#include "oruhost/host/ProjectFile.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class HostTest : public testing::Test {
protected:
  HostTest() {
    options.plugin = FAKE_PLUGIN;
    // The definition file has to exist, or the start shows a warning box that would add a line to
    // the output and take a prepared answer.
    options.pluginDef = dir.Write("WispPlugin.xml", "<MiddlewarePlugin/>");
    options.root = dir.Native("root");
    options.cfg = dir.Native("cfg");
  }

  SessionResult Run(const std::string& text) { return RunSession(options, text); }
  std::string Win(const std::string& name) const { return dir.Win(name); }

  TempDir dir;
  HostOptions options;
};

TEST_F(HostTest, InfoShowsTheStartRecordAndTheSixTexts) {
  const SessionResult result = Run("info");
  EXPECT_EQ(result.status, kSessionOk);
  // ElementsAre fixes the complete output and its order, including the start before the first
  // command and the finish after the last one, neither of which the session text asks for.
  EXPECT_THAT(result.lines,
              ElementsAre("= TARNpStartPlugin 0", "= GetApiVersion 110", "info api 110", "info text 1 FAKE 1041",
                          "info text 2 " + Win("root"), "info text 3 " + Win("cfg"),
                          "info text 4 " + Win("WispPlugin.xml"), "info text 5 Brevo/RA6M5/RA", "info text 6 id 成功",
                          "= GetIconId 1002", "= GetBitmapId 1003", "= GetSmallIcon null", "info icon 1002 0x0",
                          "= GetBitmap null", "info bitmap 1003 0x0", "line 1 finished"));
  EXPECT_TRUE(result.errors.empty());
}

TEST_F(HostTest, RawShowsTheBytesAndRelativePathsBecomeAbsolute) {
  options.raw = true;
  options.language = 1033;
  options.root = "relative/root";
  const SessionResult result = Run("start; info; finish");
  EXPECT_THAT(result.lines, Contains("info text 1 FAKE 1033"));
  EXPECT_THAT(result.lines,
              Contains("info text 2 " + PluginPath(std::filesystem::current_path().string() + "/relative/root")));
  // These four bytes are 成功 in code page 932, the text that the run without raw shows converted.
  EXPECT_THAT(result.lines, Contains("info text 6 id \x90\xAC\x8C\xF7"));
}

TEST_F(HostTest, MessageBoxesArePrintedAndAnswered) {
  options.pluginDef = dir.Native("missing.xml");
  const SessionResult byDefault = Run("open " + dir.Write("p.3cf", "<OruProject/>"));
  // The warning comes from the start and so precedes its result line. A line break inside a box is
  // printed as a backslash and an n, which keeps the box on one line. With no answer prepared, the
  // ok box gets ok and the question gets yes.
  EXPECT_THAT(byDefault.lines,
              ElementsAre("box warning ok Error: File missing\\nMessage: cannot open file -> ok",
                          "= TARNpStartPlugin 0", "box question yesno Clear all?\\nReally -> yes",
                          "line 1 open " + Win("p.3cf") + " yes", "= OpenProject 0", "line 1 finished"));

  // The start's box would take an answer given before it.
  const SessionResult answered = Run("start; answer no; open " + dir.Native("p.3cf") + "; open " + dir.Native("p.3cf"));
  EXPECT_THAT(answered.lines, Contains("box question yesno Clear all?\\nReally -> no"));
  EXPECT_THAT(answered.lines, Contains("line 1 open " + Win("p.3cf") + " no"));
  EXPECT_THAT(answered.lines, Contains("line 1 open " + Win("p.3cf") + " yes"));  // the answer held once

  options.answerYes = false;
  EXPECT_THAT(Run("open " + dir.Native("p.3cf")).lines, Contains("line 1 open " + Win("p.3cf") + " no"));
}

TEST_F(HostTest, KernelObjectsAreAddedListedAndRemoved) {
  const SessionResult result = Run("new; kernel; reload; kernel");
  const std::string taskFields =
      " hostFlag1=true hostFlag2=true externalUse=false name=\"BLE control\" objName=\"\" id=ID_BLE_CTL_TSK"
      " entry=Task priority=4 extendedInfo=\"\" attrBit0=0 attrBits12=2 userAttribute=0 stackSize=256"
      " sharedStackId=\"\" useSharedStack=false usePriv=false privSection=PRIVSEC_TASK";
  const std::string poolFields =
      " hostFlag1=true hostFlag2=true externalUse=false name=\"\" objName=\"\" id=ID_BLE_EVT_MPF attribute=0"
      " blockCount=8 blockSize=600 extraValue=0 direct=true extraText=\"\" exp=\"\"";
  // The list names a field by the key 'kernel set' takes, where it has one.
  const std::string taskKeys =
      " hostFlag1=true hostFlag2=true externalUse=false name=\"BLE control\" objName=\"\" id=ID_BLE_CTL_TSK"
      " CFG_TASK=Task CFG_ITSKPRI=4 CFG_TSKEXINF=\"\" attrBit0=0 attrBits12=2 CFG_TSKATR_USR=0 CFG_STKSZ=256"
      " CFG_SSTKID=\"\" CFG_USESSTK=false CFG_TSK_USEPRIV=false CFG_TSK_PRIVSEC=PRIVSEC_TASK";
  const std::string poolKeys =
      " hostFlag1=true hostFlag2=true externalUse=false name=\"\" objName=\"\" id=ID_BLE_EVT_MPF CFG_MPFATR=0"
      " CFG_BLKCNT=8 CFG_BLKSZ=600 extraValue=0 CFG_MPFDIRECT=true extraText=\"\" CFG_MPFEXP=\"\"";
  EXPECT_THAT(result.lines,
              ElementsAre("= TARNpStartPlugin 0", "line 1 new (none)", "add 0 2 ID_BLE_CTL_TSK" + taskFields,
                          "add 8 2 ID_BLE_EVT_MPF" + poolFields, "= NewProject 0", "kobj 0 ID_BLE_CTL_TSK" + taskKeys,
                          "kobj 8 ID_BLE_EVT_MPF" + poolKeys, "remove 0 2 ID_BLE_CTL_TSK", "= ReloadProject 0",
                          "kobj 8 ID_BLE_EVT_MPF" + poolKeys, "line 1 finished"));
}

TEST_F(HostTest, AddingAnObjectAgainReplacesIt) {
  // The first new adds the task with priority 4, the set makes it 9, and the second new adds the
  // task again: the listing must show 4 and no trace of 9.
  const SessionResult result = Run("new; kernel set ID_BLE_CTL_TSK CFG_ITSKPRI 9; new; kernel");
  EXPECT_THAT(result.lines, Contains(HasSubstr("kobj 0 ID_BLE_CTL_TSK ")));
  EXPECT_THAT(result.lines, Contains(HasSubstr(" CFG_ITSKPRI=4 ")));
  EXPECT_THAT(result.lines, Not(Contains(HasSubstr("=9 "))));
}

TEST_F(HostTest, ChecksAskTheKernelSettingsTheSessionChanged) {
  // Tracing prints a line for a question: category, key, type and index, then the answer and the
  // value. 'ask 1 CFG_ITSKPRI 0 0 -> 1 5' asks for the priority of task 0 as an integer and is
  // answered with 5.
  options.trace = true;
  const SessionResult passed = Run("new; check");
  EXPECT_THAT(passed.lines, Contains("ask 1 CFG_TSK_COUNT 0 0 -> 1 1"));
  EXPECT_THAT(passed.lines, Contains("ask 1 CFG_ITSKPRI 0 0 -> 1 4"));
  EXPECT_THAT(passed.lines, Contains("= CheckSettings true"));

  const SessionResult failed = Run("new; kernel set ID_BLE_CTL_TSK CFG_ITSKPRI 5; check");
  EXPECT_THAT(failed.lines, Contains("ask 1 CFG_ITSKPRI 0 0 -> 1 5"));
  EXPECT_THAT(failed.lines, Contains("ask 1 CFG_TSKID 1 0 -> 1 ID_BLE_CTL_TSK"));
  EXPECT_THAT(failed.lines, Contains("line 3 priority of ID_BLE_CTL_TSK"));
  EXPECT_THAT(failed.lines, Contains("= CheckSettings false"));
  EXPECT_EQ(failed.status, kPluginFailure);

  const SessionResult unanswered = Run("check");
  EXPECT_THAT(unanswered.lines, Contains("ask 1 CFG_TSK_COUNT 0 0 -> 1 0"));
}

TEST_F(HostTest, GenerateCreatesTheDirectoriesOfTheCores) {
  const std::string out = dir.Native("out");
  // Neither the output directory nor the core directories exist beforehand. The host has to make
  // one for each of the two cores, though the progress line checked below names a file only in the
  // first.
  const SessionResult result = Run("cpu cores 0:CM4:cm4dir 1:CM33:cm33dir; generate " + out + " e2studio");
  EXPECT_TRUE(std::filesystem::is_directory(out + "/cm4dir"));
  EXPECT_TRUE(std::filesystem::is_directory(out + "/cm33dir"));
  EXPECT_THAT(result.lines, Contains("line 1 " + Win("out") + "\\cm4dir\\a.c :成功"));
  EXPECT_THAT(result.lines, Contains("= GenerateSources 0"));
}

// A core's directory as the plug-in joins it (a backslash) and the layer
// opens it: in either system's spelling it stays inside the output directory,
// and the host makes the directory the plug-in writes to.
TEST_F(HostTest, ACoreDirectoryStaysInsideTheOutputDirectoryInEitherSpelling) {
  // Two directories above out belong to the test, so a name that escapes by one or two levels
  // would leave something beside out or b, which the listing at the end would show.
  const std::string out = dir.Native("a/b/out");
  // The refused names cover steps upward, rooted paths, a server share and drives. In a\..\..\x
  // the first .. only undoes a, and the second leaves the output directory. In code page 932 the
  // second byte of 表 has the value of a backslash, so a split by bytes instead of characters could
  // count one directory too many and let the name pass.
  for (const char* refused :
       {"..\\..", "..\\x", "a\\..\\..\\x", "\\//../:", "a/..\\..\\x", "../x", "/x", "core0/../../x", "\\x",
        "\\\\server\\x", "C:\\x", "Z:x", "表\\..\\..", "..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\tmp\\x"}) {
    const SessionResult result = Run(std::string("cpu cores 0:CM4:") + refused + "; generate " + out);
    EXPECT_EQ(result.status, kSessionError) << refused;
    EXPECT_THAT(result.errors, Contains(HasSubstr("the directory '" + std::string(refused) +
                                                  "' of core 0 leads out of the output directory")))
        << refused;
    EXPECT_THAT(result.lines, Not(Contains("= GenerateSources 0"))) << refused;
  }
  struct Made {
    const char* directory;
    const char* made;  // under the output directory
  };
  // Backslashes separate directories on either system, and an inner .. is allowed as long as the
  // path stays inside: c\..\d becomes d.
  for (const Made& c : {Made{"core0", "core0"}, Made{"a\\b", "a/b"}, Made{"c\\..\\d", "d"}, Made{"", ""}}) {
    const SessionResult result = Run(std::string("cpu cores 0:CM4:") + c.directory + "; generate " + out);
    EXPECT_EQ(result.status, kSessionOk) << c.directory;
    EXPECT_TRUE(std::filesystem::is_directory(dir.Native(std::string("a/b/out/") + c.made))) << c.directory;
  }
  // Nothing was made beside or above the output directory.
  for (const char* level : {"a", "a/b"})
    for (const auto& entry : std::filesystem::directory_iterator(dir.Native(level)))
      EXPECT_THAT(entry.path().filename().string(), testing::AnyOf("b", "out")) << level;
}

TEST_F(HostTest, AFailedProgressLineIsAFailureOfTheSession) {
  for (const char* compiler : {"good", "bad"}) {
    Session session(
        options, [](const std::string&) {}, [](const std::string&) {});
    // The line itself succeeds in both cases: a progress line that reports a failure does not stop
    // the session, but it is counted and turns the final status into kPluginFailure.
    EXPECT_TRUE(session.RunLine("generate " + dir.Native("out") + " " + compiler, 1));
    const bool bad = std::string(compiler) == "bad";
    EXPECT_EQ(session.ProgressFailures(), bad ? 1 : 0) << compiler;
    EXPECT_EQ(session.End(), bad ? kPluginFailure : kSessionOk) << compiler;
  }
}

TEST_F(HostTest, ValuesAreAskedOfThePlugin) {
  // Without a type a value is asked as an integer, 247; as a text the plug-in gives its own
  // wording, printed in quotes. Index 2 is not answered, which shows as 0 for the answer and 0 for
  // the value.
  const SessionResult result = Run("value CFG_WISP_MTU; value CFG_WISP_MTU text; value CFG_WISP_USE int 2");
  EXPECT_THAT(result.lines, Contains("= ExecuteCommand 32780 1"));
  EXPECT_THAT(result.lines, Contains("value CFG_WISP_MTU 1 247"));
  EXPECT_THAT(result.lines, Contains("value CFG_WISP_MTU 1 \"247 bytes\""));
  EXPECT_THAT(result.lines, Contains("value CFG_WISP_USE 0 0"));
}

TEST_F(HostTest, SaveWritesTheHostFileFirstAndOpenReadsItBack) {
  const std::string project = dir.Native("saved.3cf");
  const SessionResult saved = Run("cpu id 6; cpu fpu 0; new; save " + project);
  EXPECT_THAT(saved.lines, Contains("= SaveProject 1"));
  // The file is read directly, without a plug-in, so this tests what the host itself wrote: the
  // target given with cpu and the objects that new added.
  const HostState state = ReadProjectFile(project, Target());
  EXPECT_EQ(state.target.cpuId, 6);
  EXPECT_EQ(state.target.fpu, FpuState::kAbsent);
  ASSERT_EQ(state.kernel.All().size(), 2u);
  EXPECT_EQ(state.kernel.All()[0]->Core(), 2);

  const SessionResult opened = Run("open " + project + "; kernel");
  EXPECT_THAT(opened.lines, Contains(HasSubstr("kobj 0 ID_BLE_CTL_TSK ")));
  EXPECT_THAT(opened.lines, Contains(HasSubstr("kobj 8 ID_BLE_EVT_MPF ")));
}

// The plug-in reported a failure while it opened a project: what it holds
// are not the file's settings, so a save over that file, by any of its
// names, is refused until a new project or an open that succeeds; another
// path takes the save.
TEST_F(HostTest, ASaveOverAProjectThePluginCouldNotReadIsRefused) {
  const std::string unread = dir.Write("unread.3cf", "<OruProject/>");
  const std::string other = dir.Write("other.3cf", "<OruProject/>");
#ifdef _WIN32
  const std::string sameFile = dir.Native("sub/../UNREAD.3cf");  // as Windows compares names
#else
  const std::string sameFile = dir.Native("link.3cf");
  std::filesystem::create_symlink(unread, sameFile);
#endif
  struct Case {
    std::string session;
    bool refused;
  };
  // No directory named sub is made here, so a path has to be recognised as the same file even when
  // the part that .. cancels does not exist. new with a path marks the file as open does, and
  // reload does not lift the mark.
  const Case cases[] = {
      {"open " + unread + "; save " + unread, true},
      {"open " + unread + "; save " + sameFile, true},
      {"open " + unread + "; save " + dir.Native("sub/../unread.3cf"), true},
      {"new " + unread + "; save " + unread, true},
      {"open " + unread + "; reload; save " + unread, true},
      {"open " + unread + "; save " + dir.Native("elsewhere.3cf"), false},
      {"open " + unread + "; new; save " + unread, false},
      {"open " + unread + "; open " + other + "; save " + unread, false},
  };
  for (const Case& c : cases) {
    // Accepted saves can overwrite this file, so it is restored before each case.
    dir.Write("unread.3cf", "<OruProject/>");
    const SessionResult result = Run(c.session);
    if (c.refused) {
      EXPECT_EQ(result.status, kSessionError) << c.session;
      ASSERT_EQ(result.errors.size(), 1u) << c.session;
      EXPECT_THAT(result.errors[0], HasSubstr("the plug-in reported a failure when it opened '" + unread +
                                              "': it may not hold the file's settings, and a save over the file "
                                              "would replace them; save to another path"))
          << c.session;
      EXPECT_THAT(result.lines, Not(Contains(HasSubstr("= SaveProject")))) << c.session;
      // The refusal must leave the file untouched; the missing SaveProject line alone shows only
      // that the plug-in was not asked.
      EXPECT_EQ(ReadAll(unread), "<OruProject/>") << c.session;
    } else {
      EXPECT_THAT(result.lines, Contains("= SaveProject 1")) << c.session;
      EXPECT_TRUE(result.errors.empty()) << c.session;
    }
    std::filesystem::remove(dir.Native("elsewhere.3cf"));
  }
}

TEST_F(HostTest, NewWithoutAProjectKeepsTheTargetAndDropsTheObjects) {
  options.trace = true;
  // The core's id is 3 but it is asked for by its position: index 0 gives dir3. The target must
  // survive both new commands for that answer to come.
  const SessionResult result = Run("cpu cores 3:CM4:dir3; new; new; generate " + dir.Native("out"));
  EXPECT_THAT(result.lines, Contains("ask 2 CFG_CPU_CORE_DIR 1 0 -> 1 dir3"));
}

struct ErrorCase {
  std::string session;
  std::string message;
};

TEST_F(HostTest, SessionErrorsStopTheSessionAndSayWhatToDo) {
  const std::string missing = dir.Native("nonexistent/p.3cf");
  // The messages are matched as parts, so some cases give only a piece of one. The last session
  // passes its length, 13, because a string made from the bare literal would stop at the NUL and
  // the host would see an ordinary path.
  const ErrorCase cases[] = {
      {"info\nsav x",
       "oruhost: unknown command 'sav' (line 2 'sav x'); did you mean 'save'? 'help' lists the commands"},
      {"frobnicate", "oruhost: unknown command 'frobnicate' (line 1 'frobnicate'); 'help' lists the commands"},
      {"value", "oruhost: wrong number of arguments to 'value' (line 1 'value'); usage: value KEY [int|text] [INDEX]"},
      {"value K float", "'value' takes int or text as its type, not 'float' (line 1 'value K float')"},
      {"value K int x", "'value' takes a decimal INDEX, not 'x' (line 1 'value K int x')"},
      {"answer maybe", "'answer' takes yes, no or ok, not 'maybe' (line 1 'answer maybe')"},
      {"open " + missing, "cannot read the project file '" + missing +
                              "': No such file or directory; check the path (line 1 'open " + missing + "')"},
      {"new; kernel set ID_NONE CFG_ITSKPRI 1", "the project has no kernel object 'ID_NONE'; 'kernel' lists them"},
      {"new; kernel set ID_BLE_CTL_TSK CFG_ITSKPRI high", "CFG_ITSKPRI takes a decimal number, not 'high'"},
      {"kernel get", "usage: kernel | kernel set OBJECT-ID KEY VALUE"},
      {"cpu cores 0:CM4", "a core is ID:NAME:DIR with a decimal ID, e.g. 0:CM33:core0, not '0:CM4'"},
      {"cpu cores 0:a:b 0:c:d", "core id 0 is given twice"},
      {"cpu fpu yes", "usage: cpu id N | cpu cores ID:NAME:DIR ... | cpu fpu 0|1|none"},
      {"cpu id x", "'cpu id' takes one decimal number"},
      {"info; finish; info",
       "the plug-in was already finished; a session starts it only once (line 1, command 3 'info')"},
      {"type 1 \"open", "unterminated \" quote (line 1, column 8); close it on the same line"},
      // The system would take the name only up to the NUL.
      {std::string("generate ou\0t", 13), "the path 'ou' is followed by a NUL character"},
  };
  // The added second line also decides how the place is worded: with more than one line an error
  // names its line, where a session of one line would name the command's number.
  for (const ErrorCase& c : cases) {
    // The command after the error must not run.
    const SessionResult result = Run(c.session + "\nvalue AFTER_THE_ERROR");
    EXPECT_EQ(result.status, kSessionError) << c.session;
    ASSERT_EQ(result.errors.size(), 1u) << c.session;
    EXPECT_THAT(result.errors[0], HasSubstr(c.message)) << c.session;
    EXPECT_THAT(result.lines, Not(Contains(HasSubstr("AFTER_THE_ERROR")))) << c.session;
  }
}

// An error names its command by what was written and where: on a session
// of one line (as -c gives it) by its place there, else by its line.
TEST_F(HostTest, ErrorsNameTheCommandByItsTextAndPlace) {
  const ErrorCase cases[] = {
      {"info; info; value K  float # why",
       "'value' takes int or text as its type, not 'float' "
       "(command 3 'value K  float')"},
      {"info; value \"K 1\" int 'x y'\n", "(command 2 'value \"K 1\" int 'x y'')"},
      {"info\ninfo; value K float", "(line 2, command 2 'value K float')"},
      {"info\n\n  value K float  ", "(line 3 'value K float')"},
      {"info; bogus x;info", "unknown command 'bogus' (command 2 'bogus x'); 'help' lists the commands"},
  };
  for (const ErrorCase& c : cases) {
    const SessionResult result = Run(c.session);
    ASSERT_EQ(result.errors.size(), 1u) << c.session;
    EXPECT_THAT(result.errors[0], HasSubstr(c.message)) << c.session;
  }
}

// The host's new file beside PATH is its own affair: the error names PATH.
TEST_F(HostTest, ASaveToAPathThePluginCannotTakeNamesThePathGiven) {
  // The emoji does not exist in code page 932, the one the error names, so the path cannot be
  // handed to the plug-in.
  const std::string path = dir.Native("x😀.3cf");
  const SessionResult result = Run("new; save " + path);
  EXPECT_EQ(result.status, kSessionError);
  ASSERT_EQ(result.errors.size(), 1u);
  // On Windows in the system's words: its ANSI code page (932).
  EXPECT_THAT(result.errors[0], HasSubstr("oruhost: '" + path + "' holds a character that "));
  EXPECT_THAT(result.errors[0], testing::ContainsRegex("code page.*932.* cannot hold"));
  EXPECT_THAT(result.errors[0], Not(HasSubstr(".~")));
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path))
    left.push_back(entry.path().filename().u8string());
  // Neither the project nor a partly written file stays behind; only the definition file from the
  // constructor is there.
  EXPECT_THAT(left, ElementsAre("WispPlugin.xml"));
}

// Ctrl-C while a command of a typed line runs: that command ends, the rest
// of its line is dropped, the session reads on.
TEST_F(HostTest, AnInterruptDropsTheRestOfTheLineNotTheSession) {
  std::vector<std::string> lines;
  std::vector<std::string> errors;
  Session session(
      options, [&](const std::string& line) { lines.push_back(line); },
      [&](const std::string& error) { errors.push_back(error); });
  int asked = 0;
  // The check says yes exactly once, on its second call, which falls to value B: A has been
  // printed, B and C are dropped, and the next line runs since the check says no again.
  session.SetInterruptCheck([&] { return ++asked == 2; });
  EXPECT_FALSE(session.RunLine("value A; value B; value C", 1));
  EXPECT_TRUE(session.RunLine("value D", 2));
  EXPECT_EQ(session.End(), kSessionOk);
  std::vector<std::string> asks;
  for (const std::string& line : lines) {
    if (line.rfind("value ", 0) == 0) asks.push_back(line.substr(0, 7));
  }
  EXPECT_THAT(asks, ElementsAre("value A", "value D"));
  EXPECT_THAT(errors, ElementsAre("oruhost: interrupted; the rest of the line is dropped"));
}

TEST_F(HostTest, TheStartedPluginIsFinishedAfterAnError) {
  const SessionResult result = Run("info; bogus; info");
  EXPECT_EQ(result.status, kSessionError);
  // One version line means the second info never ran, and the finish as the last line means the
  // error did not skip the plug-in's end.
  EXPECT_EQ(std::count(result.lines.begin(), result.lines.end(), "= GetApiVersion 110"), 1);
  EXPECT_EQ(result.lines.back(), "line 1 finished");
}

TEST_F(HostTest, HostStateCommandsDoNotStartThePlugin) {
  // Even a start would print its result line, so no output at all shows that the plug-in was never
  // started. kernel lists nothing here because no object has been added.
  const SessionResult result = Run("cpu id 1; kernel; answer yes");
  EXPECT_EQ(result.status, kSessionOk);
  EXPECT_TRUE(result.lines.empty());
}

TEST_F(HostTest, APluginThatCannotBeLoadedIsASessionError) {
  // The loader's reason: the dynamic linker's, or Windows' message (Wine's, in Japanese).
#ifdef _WIN32
  const std::string missingReason = "モジュールが見つかりません。";
#else
  const std::string missingReason = "cannot open shared object file: No such file or directory";
#endif
  // The library is loaded when the first command needs it, so the error carries that command's
  // place, (command 1 'info'), and comes back as an ordinary session result.
  options.plugin = dir.Native("NoSuch.dll");
  const SessionResult result = Run("info");
  EXPECT_EQ(result.status, kSessionError);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_THAT(result.errors[0],
              HasSubstr("cannot load the plug-in '" + dir.Native("NoSuch.dll") + "': " + missingReason + ";"));
  EXPECT_THAT(result.errors[0], HasSubstr("give the plug-in with --plugin FILE (command 1 'info')"));
}

}  // namespace
