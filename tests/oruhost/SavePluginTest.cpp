// Saving a project through the real plug-in: the host's part and the
// plug-in's section reach the file together or not at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "CliRunner.h"
#include "PluginProject.h"
#ifndef _WIN32
#include "FileSizeLimit.h"
#endif

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

size_t SectionCount(const std::string& text) {
  size_t count = 0;
  for (size_t at = text.find("<Middle-Wisp "); at != std::string::npos; at = text.find("<Middle-Wisp ", at + 1))
    ++count;
  return count;
}

// Whole, with the plug-in's section once, as the project was saved.
bool IsSavedProject(const std::string& text) {
  return SectionCount(text) == 1 && text.find("<CFG_WISP_MTU>185</CFG_WISP_MTU>") != std::string::npos &&
         text.find("<Task id=\"ID_BLE_SM_TSK\"") != std::string::npos &&
         text.rfind("</OruProject>\n") + 14 == text.size();
}

#ifndef _WIN32
// The system calls of a save in a trace: each one's name and its number
// among the calls of that name, from the project's new file being made to
// the directory flushed after the last rename.
std::vector<std::pair<std::string, int>> CallsOfTheSave(const std::string& trace, const std::string& project) {
  std::vector<std::string> lines;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  size_t first = 0;
  while (first < lines.size() && lines[first].find(".~") == std::string::npos) ++first;
  while (first > 0 && lines[first - 1].find("\"" + project + "\"") != std::string::npos) --first;
  size_t last = lines.size();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].compare(0, 7, "rename(") == 0) last = i;
  while (last < lines.size() && lines[last].compare(0, 6, "close(") != 0) ++last;
  std::map<std::string, int> seen;
  std::vector<std::pair<std::string, int>> calls;
  for (size_t i = 0; i < lines.size() && i <= last; ++i) {
    const size_t paren = lines[i].find('(');
    if (paren == std::string::npos || lines[i].compare(0, 3, "+++") == 0 || lines[i].compare(0, 3, "---") == 0)
      continue;
    const std::string name = lines[i].substr(0, paren);
    const int nth = ++seen[name];
    if (i >= first) calls.push_back({name, nth});
  }
  return calls;
}
#endif

class SavePluginTest : public testing::Test {
protected:
  std::string Project(const std::string& name) {
    return WriteProject(dir, "project/" + name, std::string(kKernelSection) + kUseSection);
  }
  CliRun Run(const std::string& commands) { return RunOruhost(dir, {"-c", commands}); }
  CliRun OpenAndSave(const std::string& path) { return Run("open " + path + "; save " + path); }
  // oruhost started on `commands`, left running; its output goes to NAME.out and NAME.err.
  std::unique_ptr<StartedProgram> Start(const std::string& commands, const std::string& name) {
    return std::make_unique<StartedProgram>(ORUHOST, std::vector<std::string>{"-c", commands},
                                            dir.Write("stdin.txt", ""), dir.Native(name + ".out"),
                                            dir.Native(name + ".err"), "ja_JP.UTF-8");
  }
  std::set<std::string> ProjectDirectory() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Native("project")))
      names.insert(entry.path().filename().string());
    return names;
  }

  TempDir dir;
};

TEST_F(SavePluginTest, SavingKeepsBothPartsAndReadsBack) {
  const std::string project = Project("p.3cf");
  const CliRun save = OpenAndSave(project);
  EXPECT_EQ(save.status, 0) << save.err;
  EXPECT_THAT(save.out, HasSubstr("= SaveProject 1\n"));
  EXPECT_TRUE(IsSavedProject(ReadAll(project))) << ReadAll(project);
  EXPECT_EQ(ProjectDirectory(), std::set<std::string>{"p.3cf"});
  const CliRun reopened = Run("open " + project + "; value CFG_WISP_MTU; check");
  EXPECT_THAT(reopened.out, HasSubstr("value CFG_WISP_MTU 1 185\n"));
  EXPECT_THAT(reopened.out, HasSubstr("= CheckSettings true\n"));
}

// The plug-in saves only .3cf and .xml (in lower case): any other name is
// refused and the file stays byte for byte.
TEST_F(SavePluginTest, ARefusedSaveLeavesTheFileAsItWas) {
  for (const char* name : {"P.3CF", "p.bak", "p.cfg", "p"}) {
    const std::string project = Project(name);
    const std::string before = ReadAll(project);
    const CliRun save = OpenAndSave(project);
    EXPECT_EQ(save.status, 3) << name;
    EXPECT_THAT(save.out, HasSubstr("= SaveProject 0\n")) << name;
    EXPECT_THAT(save.err, HasSubstr("'" + project +
                                    "' is unchanged; the plug-in saves only a .3cf project or an "
                                    ".xml export, with the extension in lower case"));
    EXPECT_EQ(ReadAll(project), before) << name;
    EXPECT_EQ(ProjectDirectory(), std::set<std::string>{name});
    fs::remove(project);
  }
}

// The save cannot reach the file: the plug-in's half cannot be written
// whole (as on a full disk) on POSIX; on Windows, which cannot limit a file's
// size, the project is held open by another program without delete sharing,
// so the new file cannot take its place.
TEST_F(SavePluginTest, AWriteErrorLeavesTheFileAsItWas) {
  const std::string project = Project("p.3cf");
  const std::string before = ReadAll(project);
#ifdef _WIN32
  const HANDLE held = CreateFileA(project.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const CliRun save = OpenAndSave(project);
  CloseHandle(held);
  EXPECT_EQ(save.status, 1);
  EXPECT_THAT(save.out, HasSubstr("= SaveProject 1\n"));
  EXPECT_THAT(save.err, HasSubstr("cannot write the project file '"));
#else
  const std::string measure = dir.Native("measure.3cf");
  ASSERT_EQ(Run("open " + project + "; save " + measure).status, 0);
  // The host's part fits, the whole file does not.
  const int status = RunWithFileSizeLimit(fs::file_size(measure) - 1, [&] { return OpenAndSave(project).status; });
  EXPECT_EQ(status, 3);
  EXPECT_THAT(ReadAll(dir.Native("stdout.txt")),
              HasSubstr("Message: write error: File too large -> ok\n= SaveProject 0\n"));
#endif
  EXPECT_EQ(ReadAll(project), before);
  EXPECT_EQ(ProjectDirectory(), std::set<std::string>{"p.3cf"});
}

TEST_F(SavePluginTest, WhatTheHostDoesNotModelSurvivesOpenAndSave) {
  const std::string project =
      dir.Write("project/p.3cf",
                "<?xml version=\"1.0\"?>\n<!-- shared with the configurator -->\n"
                "<OruProject version=\"3\" tool=\"cfg\">\n"
                "  <Middle-Other name=\"Other\"><Speed>400</Speed><!-- tuned --></Middle-Other>\n"
                "  <Target cpuid=\"0\" fpu=\"1\" board=\"EK\"><Core id=\"0\" name=\"CM33\" dir=\"core0\"/></Target>\n" +
                    std::string(kKernelSection) + kUseSection + "</OruProject>\n");
  ASSERT_EQ(OpenAndSave(project).status, 0);
  const std::string text = ReadAll(project);
  for (const char* kept : {"<!-- shared with the configurator -->\n<OruProject version=\"3\" tool=\"cfg\">\n"
                           "  <Middle-Other name=\"Other\">\n    <Speed>400</Speed>\n    <!-- tuned -->\n",
                           "<Target cpuid=\"0\" fpu=\"1\" board=\"EK\">"})
    EXPECT_THAT(text, HasSubstr(kept));
  EXPECT_TRUE(IsSavedProject(text)) << text;
}

// A mark of the file's own that the new file takes over: a mode on POSIX,
// the hidden attribute on Windows, which has no modes.
TEST_F(SavePluginTest, TheFilesOwnModeIsKept) {
  const std::string project = Project("p.3cf");
#ifdef _WIN32
  ASSERT_TRUE(SetFileAttributesA(project.c_str(), FILE_ATTRIBUTE_HIDDEN));
#else
  fs::permissions(project, fs::perms(0600));
#endif
  const CliRun save = OpenAndSave(project);
  EXPECT_EQ(save.status, 0) << save.err;
  EXPECT_TRUE(IsSavedProject(ReadAll(project)));
#ifdef _WIN32
  EXPECT_EQ(GetFileAttributesA(project.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
            DWORD{FILE_ATTRIBUTE_HIDDEN});
#else
  EXPECT_EQ(fs::status(project).permissions(), fs::perms(0600));
#endif
  EXPECT_EQ(ProjectDirectory(), std::set<std::string>{"p.3cf"});
}

TEST_F(SavePluginTest, ASaveThroughALinkReplacesItsTarget) {
#ifdef _WIN32
  GTEST_SKIP() << "the Windows build follows no symbolic links (mingw's create_symlink is not implemented)";
#else
  const std::string project = Project("p.3cf");
  fs::permissions(project, fs::perms(0600));
  const std::string link = dir.Native("link.3cf");
  fs::create_symlink(project, link);
  EXPECT_EQ(OpenAndSave(link).status, 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(IsSavedProject(ReadAll(project)));
  EXPECT_EQ(fs::status(project).permissions(), fs::perms(0600));
  EXPECT_EQ(ProjectDirectory(), std::set<std::string>{"p.3cf"});
#endif
}

// As Windows refuses a read-only file, even for an administrator.
TEST_F(SavePluginTest, AReadOnlyFileIsRefused) {
  const std::string project = Project("p.3cf");
  const std::string before = ReadAll(project);
  fs::permissions(project, fs::perms(0444));
  const CliRun save = OpenAndSave(project);
  EXPECT_EQ(save.status, 1);
  EXPECT_THAT(save.err, HasSubstr("the project file '" + project +
                                  "' is read-only; make it writable or save it "
                                  "under another name"));
  EXPECT_EQ(ReadAll(project), before);
  EXPECT_EQ(ProjectDirectory(), std::set<std::string>{"p.3cf"});
  fs::permissions(project, fs::perms::owner_write, fs::perm_options::add);  // Windows removes no read-only file
}

// Names that earlier saves, cut short, left beside the project.
TEST_F(SavePluginTest, StaleTemporaryFilesDoNotStopASave) {
  const std::string project = Project("p.3cf");
  std::set<std::string> names = {"p.3cf", "p.~AAAAAA.3cf"};
  for (int i = 0; i < 100; ++i) names.insert("p.3cf.~" + std::to_string(i));
  for (const std::string& name : names)
    if (name != "p.3cf") dir.Write("project/" + name, "stale");
  EXPECT_EQ(OpenAndSave(project).status, 0);
  EXPECT_TRUE(IsSavedProject(ReadAll(project)));
  EXPECT_EQ(ProjectDirectory(), names);
}

// The pool's block count a file holds, 0 when none.
int BlockCount(const std::string& text) {
  const size_t at = text.find("<count>");
  return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 7);
}

// Savers, each of its own block count, and readers at once: every round ends
// with one whole file holding one section and the count of a saver that said
// it saved; a saver that did not says why, and every reader saw a whole file.
TEST_F(SavePluginTest, ConcurrentSavesLeaveOneWholeFile) {
  const std::string project = Project("p.3cf");
  const int savers = 6;
  for (int round = 0; round < 4; ++round) {
    const std::string before = ReadAll(project);
    std::vector<std::unique_ptr<StartedProgram>> hosts;
    for (int i = 0; i < savers; ++i)
      hosts.push_back(Start(
          "open " + project + "; kernel set ID_BLE_EVT_MPF CFG_BLKCNT " + std::to_string(10 + i) + "; save " + project,
          "save." + std::to_string(i)));
    for (const char* reader : {"read.1", "read.2"})
      hosts.push_back(Start("open " + project + "; value CFG_WISP_MTU", reader));
    std::set<int> saved;
    for (int i = 0; i < static_cast<int>(hosts.size()); ++i) {
      ASSERT_EQ(hosts[i]->Failure(), "");
      const int status = hosts[i]->Wait();
      if (i >= savers) continue;
      if (status == 0)
        saved.insert(10 + i);
      else
        EXPECT_THAT(ReadAll(dir.Native("save." + std::to_string(i) + ".err")),
                    HasSubstr("cannot write the project file '"))
            << round << " saver " << i << " status " << status;
    }
    const std::string text = ReadAll(project);
    EXPECT_TRUE(IsSavedProject(text)) << round << "\n" << text;
    if (saved.empty())
      EXPECT_EQ(text, before) << round;
    else
      EXPECT_EQ(saved.count(BlockCount(text)), 1u) << round << ": the count is of no saver that saved\n" << text;
    EXPECT_EQ(ProjectDirectory(), std::set<std::string>{"p.3cf"}) << round;
    for (const char* reader : {"read.1", "read.2"})
      EXPECT_THAT(ReadAll(dir.Native(reader + std::string(".out"))), HasSubstr("value CFG_WISP_MTU 1 185\n"))
          << round << ReadAll(dir.Native(reader + std::string(".err")));
  }
}

// oruhost killed at every stage of a save: the project is always the old or
// the new whole file, and a later save still works.
TEST_F(SavePluginTest, AKilledSaveLeavesTheOldOrTheNewFile) {
  const std::string project = Project("p.3cf");
  const std::string commands = "open " + project + "; save " + project;
  // One whole run, to spread the kills over its length on this machine.
  const auto start = std::chrono::steady_clock::now();
  const auto whole = Start(commands, "whole");
  ASSERT_EQ(whole->Failure(), "");
  ASSERT_EQ(whole->Wait(), 0) << ReadAll(dir.Native("whole.err"));
  const auto run = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(IsSavedProject(ReadAll(project)));
  const int rounds = 60;
  for (int round = 0; round < rounds; ++round) {
    const auto host = Start(commands, "killed");
    ASSERT_EQ(host->Failure(), "");
    std::this_thread::sleep_for(run * (round * 37 % rounds) / rounds);
    host->Kill();
    host->Wait();
    ASSERT_TRUE(IsSavedProject(ReadAll(project))) << round << "\n" << ReadAll(project);
  }
  const CliRun save = OpenAndSave(project);
  EXPECT_EQ(save.status, 0) << save.err;
  EXPECT_TRUE(IsSavedProject(ReadAll(project)));
  EXPECT_EQ(ProjectDirectory(), std::set<std::string>{"p.3cf"});
}

// A save's new file beside the project: "p.~Ab3xYz.3cf".
bool IsNewFileName(const std::string& name) {
  return name.size() == 13 && name.compare(0, 3, "p.~") == 0 && name.compare(9, 4, ".3cf") == 0;
}

// The files beside the project that `after` has and `before` had not.
std::set<std::string> Added(const std::set<std::string>& before, const std::set<std::string>& after) {
  std::set<std::string> added;
  for (const std::string& file : after)
    if (before.count(file) == 0) added.insert(file);
  return added;
}

// Savers killed in their saves, and one stopped in its own, still running:
// the next save removes what the killed ones left and says so, and leaves
// the running one's files; once that one is killed too, the save after it
// removes those.
TEST_F(SavePluginTest, TheNextSaveRemovesWhatKilledSavesLeftAndNoRunningSavesFiles) {
  const std::string project = Project("p.3cf");
  const std::string commands = "open " + project + "; save " + project;
  // A saver started, once its new file is there stopped (alive) or killed;
  // the files it made by then.
  const auto cutShort = [&](std::unique_ptr<StartedProgram>& host, bool kill) {
    const std::set<std::string> before = ProjectDirectory();
    host = Start(commands, kill ? "killed" : "stopped");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool seen = false;
    while (!seen && std::chrono::steady_clock::now() < deadline)
      for (const std::string& file : Added(before, ProjectDirectory())) seen = seen || IsNewFileName(file);
    const bool cut = kill ? (host->Kill(), host->Wait(), true) : host->Stop();
    return cut ? Added(before, ProjectDirectory()) : std::set<std::string>();
  };
  std::unique_ptr<StartedProgram> running;
  std::set<std::string> runningFiles;
  for (int attempt = 0; attempt < 10 && runningFiles.empty(); ++attempt)
    runningFiles = cutShort(running, false);  // one that finished before it was stopped made nothing
  ASSERT_FALSE(runningFiles.empty()) << "no saver could be stopped in its save";
  // Each saver removes what the one killed before it left.
  std::unique_ptr<StartedProgram> killed;
  std::set<std::string> kept = runningFiles;
  kept.insert("p.3cf");
  std::set<std::string> left;
  for (int round = 0; round < 3 || (left.empty() && round < 10); ++round) {
    cutShort(killed, true);
    left = Added(kept, ProjectDirectory());
  }
  ASSERT_FALSE(left.empty()) << "no saver was killed in its save";

  const CliRun save = OpenAndSave(project);
  EXPECT_EQ(save.status, 0) << save.err;
  EXPECT_THAT(save.out, HasSubstr("note removed " + std::to_string(left.size()) + " files that saves of '" + project +
                                  "' cut short left beside it: "));
  EXPECT_TRUE(IsSavedProject(ReadAll(project)));
  EXPECT_EQ(ProjectDirectory(), kept);

  running->Kill();
  running->Wait();
  const CliRun after = OpenAndSave(project);
  EXPECT_EQ(after.status, 0) << after.err;
  EXPECT_THAT(after.out, HasSubstr("note removed " + std::to_string(runningFiles.size()) + " files"));
  EXPECT_EQ(ProjectDirectory(), std::set<std::string>{"p.3cf"});
}

// Each system call of a save fails in turn: the project is the old file or
// the new one, whole, and a save that did not reach it is never a success.
TEST_F(SavePluginTest, EachSystemCallOfASaveFailingInTurnLeavesAWholeFile) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no strace to make a save's system calls fail one by one";
#else
  if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
  const std::string project = Project("p.3cf");
  const std::string before = ReadAll(project);
  const std::string oruhost =
      " " + ShellQuoted(ORUHOST) + " -c " +
      ShellQuoted("open " + project + "; kernel set ID_BLE_EVT_MPF CFG_BLKCNT 9; save " + project) + " >/dev/null 2>&1";
  const std::string trace = dir.Native("trace.log");
  if (std::system(("strace -o " + ShellQuoted(trace) + oruhost).c_str()) != 0)
    GTEST_SKIP() << "strace cannot trace here";
  ASSERT_NE(ReadAll(project), before);
  const auto calls = CallsOfTheSave(ReadAll(trace), project);
  ASSERT_GT(calls.size(), 10u) << ReadAll(trace);
  for (const auto& [name, nth] : calls) {
    const std::string call = name + " " + std::to_string(nth);
    dir.Write("project/p.3cf", before);
    const std::string inject = "strace -o /dev/null -e inject=" + name + ":error=EIO:when=" + std::to_string(nth);
    const int status = std::system((inject + oruhost).c_str());
    ASSERT_TRUE(WIFEXITED(status)) << call;
    const std::string text = ReadAll(project);
    if (text == before) {
      EXPECT_NE(WEXITSTATUS(status), 0) << call << ": the save did not reach the file";
    } else {
      EXPECT_TRUE(IsSavedProject(text) && text.find("<count>9</count>") != std::string::npos) << call << "\n" << text;
    }
    if (name != "unlink") {  // the one call that removes a new file
      EXPECT_EQ(ProjectDirectory(), std::set<std::string>{"p.3cf"}) << call;
    }
  }
#endif
}

#ifndef _WIN32
// oruhost under strace, which makes a chosen system call fail as a failing
// disk or a full one does. Windows has no strace.
class InjectedFailureTest : public SavePluginTest {
protected:
  // The leak checker of a sanitized build cannot run under ptrace.
  static std::string Strace(const std::string& options) {
    return "env ASAN_OPTIONS=detect_leaks=0 strace " + options + " " + ShellQuoted(ORUHOST);
  }
  void SetUp() override {
    if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot trace here";
    project = Project("p.3cf");
    before = ReadAll(project);
  }
  // What strace, with `options`, shows of the run of `commands`.
  std::vector<std::string> Trace(const std::string& options, const std::string& commands) {
    const std::string trace = dir.Native("trace.log");
    RunCommand(dir, Strace("-o " + ShellQuoted(trace) + " " + options), {"-c", commands});
    dir.Write("project/p.3cf", before);
    std::vector<std::string> lines;
    std::istringstream in(ReadAll(trace));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The numbers, among the traced calls, of those whose line `pick` takes.
  template <typename Pick>
  static std::vector<int> Numbers(const std::vector<std::string>& lines, const std::string& call, Pick pick) {
    std::vector<int> numbers;
    int nth = 0;
    for (const std::string& line : lines)
      if (line.compare(0, call.size() + 1, call + "(") == 0 && (++nth, pick(line))) numbers.push_back(nth);
    return numbers;
  }
  // `commands` run on the project as it was, with the nth `call` (among
  // those `filter` traces) failing with `error`.
  CliRun RunFailing(const std::string& call, int nth, const std::string& error, const std::string& commands,
                    const std::string& filter = "") {
    dir.Write("project/p.3cf", before);
    return RunCommand(
        dir,
        Strace("-o /dev/null " + filter + " -e inject=" + call + ":error=" + error + ":when=" + std::to_string(nth)),
        {"-c", commands});
  }

  std::string project;
  std::string before;
};

// The reads of the project at an open: the host's, then the plug-in's.
TEST_F(InjectedFailureTest, AReadErrorAtTheOpenIsToldAndNoSaveReplacesTheProject) {
  const std::string onlyTheProject = "-P " + ShellQuoted(project) + " -e trace=openat,read";
  const std::vector<std::string> lines = Trace(onlyTheProject, "open " + project);
  const std::vector<int> opens = Numbers(lines, "openat", [](const std::string&) { return true; });
  ASSERT_EQ(opens.size(), 2u) << "the host's open and the plug-in's";
  int hostReads = 0;
  for (size_t i = 0, opened = 0; i < lines.size() && opened < 2; ++i) {
    opened += lines[i].compare(0, 7, "openat(") == 0;
    hostReads += opened == 1 && lines[i].compare(0, 5, "read(") == 0;
  }
  ASSERT_GE(hostReads, 1);

  // The host's reader: its first read and its last (the one that finds the end).
  for (const int nth : std::set<int>{1, hostReads}) {
    const CliRun open = RunFailing("read", nth, "EIO", "open " + project, onlyTheProject);
    EXPECT_EQ(open.status, 1) << "read " << nth;
    EXPECT_THAT(open.err, HasSubstr("cannot read the project file '" + project + "': Input/output error"))
        << "read " << nth;
  }

  // The plug-in's: it holds its defaults, and the save over the file is refused.
  const int pluginRead = hostReads + 1;
  const CliRun save = RunFailing("read", pluginRead, "EIO", "open " + project + "; save " + project, onlyTheProject);
  EXPECT_THAT(save.out, HasSubstr("Message: read error -> ok\n= OpenProject 0\n"));
  EXPECT_EQ(save.status, 1) << save.err;
  EXPECT_THAT(save.err, HasSubstr("the plug-in reported a failure when it opened '" + project + "'"));
  EXPECT_THAT(save.out, testing::Not(HasSubstr("= SaveProject")));
  EXPECT_EQ(ReadAll(project), before);
  EXPECT_EQ(ProjectDirectory(), std::set<std::string>{"p.3cf"});
  // Saved elsewhere, it is what the plug-in holds.
  const std::string elsewhere = dir.Native("project/elsewhere.3cf");
  const CliRun saveElsewhere =
      RunFailing("read", pluginRead, "EIO", "open " + project + "; save " + elsewhere, onlyTheProject);
  EXPECT_EQ(saveElsewhere.status, 3) << saveElsewhere.err;
  EXPECT_THAT(ReadAll(elsewhere), HasSubstr("<CFG_WISP_MTU>247</CFG_WISP_MTU>"));
  EXPECT_EQ(ReadAll(project), before);
}

// The directory is flushed after each rename: the plug-in's, of its file
// over the host's new one, then the host's, over the project.
TEST_F(InjectedFailureTest, AFailedFlushOfTheDirectoryIsTold) {
  const std::string commands = "open " + project + "; save " + project;
  const std::string directory = dir.Native("project");
  const std::vector<int> syncs = Numbers(Trace("-y -e trace=fsync", commands), "fsync", [&](const std::string& line) {
    return line.find("<" + directory + ">)") != std::string::npos;
  });
  ASSERT_EQ(syncs.size(), 2u);

  const CliRun plugins = RunFailing("fsync", syncs[0], "EIO", commands);
  EXPECT_EQ(plugins.status, 3) << plugins.err;
  EXPECT_THAT(plugins.out, HasSubstr("Message: write error: Input/output error -> ok\n= SaveProject 0\n"));
  EXPECT_EQ(ReadAll(project), before);
  EXPECT_EQ(ProjectDirectory(), std::set<std::string>{"p.3cf"});

  const CliRun hosts = RunFailing("fsync", syncs[1], "EIO", commands);
  EXPECT_EQ(hosts.status, 1);
  EXPECT_THAT(hosts.err, HasSubstr("the project file '" + project +
                                   "' was replaced, but its directory could not be "
                                   "flushed to disk: Input/output error; the saved file may not survive a crash"));
  EXPECT_TRUE(IsSavedProject(ReadAll(project)));
  EXPECT_EQ(ProjectDirectory(), std::set<std::string>{"p.3cf"});
}

// The disk fills while the host writes its new file, or the plug-in its own
// beside it: each tells the system's reason, and the project stays.
TEST_F(InjectedFailureTest, AFullDiskIsToldWithTheSystemsReason) {
  const std::string commands = "open " + project + "; save " + project;
  const std::vector<std::string> lines = Trace("-y -e trace=write", commands);
  const auto writesTo = [&](size_t newNames) {
    return Numbers(lines, "write", [newNames](const std::string& line) {
      size_t marks = 0;
      for (size_t at = line.find(".~"); at != std::string::npos; at = line.find(".~", at + 2)) ++marks;
      return marks == newNames;
    });
  };
  const std::vector<int> hosts = writesTo(1), plugins = writesTo(2);
  ASSERT_FALSE(hosts.empty()) << "the host writes a new file beside the project";
  ASSERT_FALSE(plugins.empty()) << "the plug-in writes a file beside the host's new one";

  const CliRun host = RunFailing("write", hosts.front(), "ENOSPC", commands);
  EXPECT_EQ(host.status, 1);
  EXPECT_THAT(host.err, HasSubstr("cannot write the project file '" + project +
                                  "': No space left on device; check that its directory exists and can be written"));
  EXPECT_THAT(host.out, testing::Not(HasSubstr("SaveProject")));
  EXPECT_EQ(ReadAll(project), before);
  EXPECT_EQ(ProjectDirectory(), std::set<std::string>{"p.3cf"});

  const CliRun save = RunFailing("write", plugins.front(), "ENOSPC", commands);
  EXPECT_EQ(save.status, 3);
  EXPECT_THAT(save.out, HasSubstr("Message: write error: No space left on device -> ok\n= SaveProject 0\n"));
  EXPECT_EQ(ReadAll(project), before);
  EXPECT_EQ(ProjectDirectory(), std::set<std::string>{"p.3cf"});
}

// A file system without locks (ENOLCK, as some network ones answer): the
// save goes on without a lock file.
TEST_F(InjectedFailureTest, ASaveWhereTheFileSystemHasNoLocksStillSaves) {
  const CliRun save = RunFailing("flock", 1, "ENOLCK", "open " + project + "; save " + project);
  EXPECT_EQ(save.status, 0) << save.err;
  EXPECT_TRUE(IsSavedProject(ReadAll(project)));
  EXPECT_EQ(ProjectDirectory(), std::set<std::string>{"p.3cf"});
}
#endif

}  // namespace
