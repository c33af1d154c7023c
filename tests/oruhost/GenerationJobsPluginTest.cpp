// The jobs a build script runs on the real plug-in and the bundle: is an
// output directory current, what a generation no longer makes, a compiler
// the definition does not know, settings changed by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "CliRunner.h"
#include "PluginProject.h"
#include "ScopedEnvironment.h"
#include "UnderWine.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Every file under a directory with its bytes and modification time.
using Snapshot = std::map<std::string, std::pair<std::string, fs::file_time_type>>;

// Keys are paths relative to the directory with forward slashes, so a file has the same key on
// either system. Directories themselves are skipped, which means an empty one leaves no trace in a
// snapshot. Two snapshots are equal only when the same files hold the same bytes with the same
// modification times, so even a rewrite with identical bytes shows.
Snapshot Take(const std::string& directory) {
  Snapshot files;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    if (entry.is_regular_file())
      files[entry.path().lexically_relative(directory).generic_string()] = {ReadAll(entry.path()),
                                                                            entry.last_write_time()};
  }
  return files;
}

// Each test works on its own copy of the sample project, since the set command rewrites the
// project file in place. The members are initialised before SetUp runs, so the environment already
// names the scratch directory before SetUp creates it; that has to happen before the first Run. A
// test can then look into scratch to see whether a check cleaned up after itself.
class GenerationJobsTest : public testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(scratch);
    fs::copy_file(fs::path(ORUHOST).parent_path() / "samples" / "ble_demo.3cf", project);
  }
  CliRun Run(const std::vector<std::string>& args) { return RunOruhost(dir, args, "", "C.UTF-8"); }
  // A first generation into a new directory.
  std::string Generated(const std::string& name, const std::string& compiler) {
    const std::string out = dir.Native(name);
    const CliRun run = Run({"generate", project, out, compiler});
    // A plain expectation, because a fatal assertion can only return from a void function. A
    // failed generation is recorded and the caller carries on with the path.
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    return out;
  }

  // Declared first: the paths below are made from it during initialisation, and members are
  // destroyed in reverse order, so the environment objects end before the directory object does.
  TempDir dir;
  const std::string project = dir.Native("p.3cf");
  // The check's temporary directories are made here (Windows asks TMP).
  const std::string scratch = dir.Native("tmp");
  const ScopedEnvironment tmpdir{"TMPDIR", scratch.c_str()};
  const ScopedEnvironment tmp{"TMP", scratch.c_str()};
};

// An unknown compiler is a note, not an error, so the status stays 0. 'e2studo' is one letter
// short of e2studio and gets a suggestion; 'clang' resembles neither known name and gets only the
// list.
TEST_F(GenerationJobsTest, AnUnknownCompilerIsNotedWithTheNearestKnownOne) {
  const CliRun slip = Run({"generate", project, dir.Native("out"), "e2studo"});
  EXPECT_EQ(slip.status, 0) << slip.err;
  EXPECT_THAT(slip.out, HasSubstr("note the definition knows no compiler 'e2studo', only e2studio and gcc: only the "
                                  "files for every compiler are generated, none of a compiler's own (its "
                                  "libraries); did you mean 'e2studio'? Give one of those as the compiler\n"));
  EXPECT_THAT(Run({"generate", project, dir.Native("out"), "clang"}).out,
              HasSubstr("only e2studio and gcc: only the files for every compiler are generated, none of a "
                        "compiler's own (its libraries); give one of those as the compiler\n"));
  for (const char* known : {"gcc", ""})
    EXPECT_THAT(Run({"generate", project, dir.Native("out"), known}).out, Not(HasSubstr("knows no compiler")));
}

// Each change to a current output directory, and the line the check prints.
struct Change {
  const char* what;
  std::function<void(const std::string& out)> make;
  const char* line;
};

TEST_F(GenerationJobsTest, CheckTellsEveryChangeOfTheGeneratedFilesAndWritesNothing) {
  const Change changes[] = {
      {"edited", [](const std::string& out) { std::ofstream(out + "/core0/wisp_config.h", std::ios::app) << "x"; },
       "file stale core0/wisp_config.h"},
      {"same size",
       [](const std::string& out) {
         // The first byte is swapped for another one, '/' for '#' and anything else for '/', so
         // the size stays the same and only a comparison of bytes can notice. The file must not be
         // empty.
         std::string text = ReadAll(out + "/core0/wisp_core.c");
         text[0] = text[0] == '/' ? '#' : '/';
         std::ofstream(out + "/core0/wisp_core.c", std::ios::binary) << text;
       },
       "file stale core0/wisp_core.c"},
      {"removed", [](const std::string& out) { fs::remove(out + "/core0/libwisp_fl.a"); },
       "file missing core0/libwisp_fl.a"},
      {"removed from a copied directory", [](const std::string& out) { fs::remove(out + "/core0/include/wisp.h"); },
       "file missing core0/include/wisp.h"},
      {"extra", [](const std::string& out) { std::ofstream(out + "/core0/old.c") << "old"; }, "file extra core0/old.c"},
      {"extra in a copied directory",
       [](const std::string& out) { std::ofstream(out + "/core0/include/old.h") << "old"; },
       "file extra core0/include/old.h"},
  };
  int n = 0;
  for (const Change& change : changes) {
    // Each case generates into a directory of its own, out1 to out6, so one change cannot show up
    // in the next case's report.
    const std::string out = Generated("out" + std::to_string(++n), "e2studio");
    // A check before the change must pass; otherwise the status 4 below could come from something
    // other than the change.
    const CliRun current = Run({"generate", "--check", project, out, "e2studio"});
    EXPECT_EQ(current.status, 0) << change.what << "\n" << current.out << current.err;
    // The leading newline ties the match to the start of a line, so 'file ' within a path or
    // message does not count.
    EXPECT_THAT(current.out, Not(HasSubstr("\nfile "))) << change.what;
    change.make(out);
    // Taken after the change, so the comparison below sees only what the check itself does to the
    // directory.
    const Snapshot before = Take(out);
    const CliRun outdated = Run({"generate", "--check", project, out, "e2studio"});
    EXPECT_EQ(outdated.status, 4) << change.what << "\n" << outdated.out << outdated.err;
    EXPECT_THAT(outdated.out, HasSubstr("= GenerateSources 0\n" + std::string(change.line) + "\n")) << change.what;
    // The generation went into a directory under the temporary directory.
    EXPECT_THAT(outdated.out, HasSubstr("line 1 " + NativePathToWin(scratch) + "\\oruhost-")) << change.what;
    EXPECT_EQ(Take(out), before) << change.what << ": the check wrote into the output directory";
    EXPECT_TRUE(fs::is_empty(scratch)) << change.what << ": the temporary directory was left";
  }
}

TEST_F(GenerationJobsTest, CheckOfADirectoryNotThereOrAFailedGeneration) {
  const std::string out = dir.Native("none");
  // A directory that does not exist counts as out of date, status 4, with the files the generation
  // would make listed as missing, and the check must not create it.
  const CliRun missing = Run({"generate", "--check", project, out, "gcc"});
  EXPECT_EQ(missing.status, 4) << missing.err;
  for (const char* line : {"file missing core0/libwisp_nl.a\n", "file missing core0/include/wisp.h\n",
                           "file missing core0/wisp_config.c\n"})
    EXPECT_THAT(missing.out, HasSubstr(line));
  EXPECT_FALSE(fs::exists(out));
  // A step failed: the check cannot tell, the plug-in's failure is the status.
  const CliRun failed = Run({"--root", dir.Native("noroot"), "generate", "--check", project, out, "gcc"});
  EXPECT_EQ(failed.status, 3) << failed.out << failed.err;
  EXPECT_FALSE(fs::exists(out));
  EXPECT_TRUE(fs::is_empty(scratch));
  // A session error: the directory is removed all the same.
  const std::string bare = WriteProject(dir, "bare.3cf", kUseSection);
  const CliRun refused = Run({"-c", "cpu cores 0:CM33:../x; open " + bare + "; generate --check " + out});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(fs::is_empty(scratch));
}

// In a session: set takes the values into the plug-in, so the check then
// finds the configuration out of date.
TEST_F(GenerationJobsTest, CheckAndSetAreSessionCommandsToo) {
  const std::string out = Generated("out", "gcc");
  const std::string open = "open " + project + "; ";
  // The cases share one project file and one generated directory. The second one changes the MTU
  // from the sample's 185 to 200 without saving, so the file on disk still says 185 and only the
  // value held by the plug-in makes wisp_config.h stale.
  const struct {
    std::string session;
    int status;
    const char* text;  // on standard output, or standard error for a session error
  } cases[] = {
      {open + "generate --check " + out + " gcc", 0, "= GenerateSources 0\n"},
      {open + "set CFG_WISP_MTU=200; generate --check " + out + " gcc", 4, "file stale core0/wisp_config.h\n"},
      {open + "generate --check", 1, "oruhost: usage: generate [--check] OUTDIR [COMPILER]"},
      {open + "generate " + out + " gcc more", 1, "oruhost: usage: generate [--check] OUTDIR [COMPILER]"},
  };
  for (const auto& c : cases) {
    const CliRun run = Run({"-c", c.session});
    EXPECT_EQ(run.status, c.status) << c.session << "\n" << run.out << run.err;
    EXPECT_THAT(c.status == 1 ? run.err : run.out, HasSubstr(c.text)) << c.session;
  }
}

// After a fresh checkout every file has a new time; a generation that
// makes the same bytes has written nothing new.
TEST_F(GenerationJobsTest, FilesWithTheirBytesAreUnchangedWhateverTheirTimes) {
  if (RunsUnderWine()) GTEST_SKIP() << kWineDoesNotMerge;
  const std::string out = Generated("out", "e2studio");
  const fs::file_time_type checkout = fs::file_time_type::clock::now() + std::chrono::hours(1);
  for (const auto& entry : fs::recursive_directory_iterator(out)) {
    if (entry.is_regular_file()) fs::last_write_time(entry.path(), checkout);
  }
  const CliRun again = Run({"generate", project, out, "e2studio"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_THAT(again.out, Not(HasSubstr("file written")));
  for (const char* line : {"file unchanged core0/libwisp_fl.a\n", "file unchanged core0/include/wisp.h\n",
                           "file unchanged core0/wisp_config.h\n"})
    EXPECT_THAT(again.out, HasSubstr(line));
  std::ofstream(out + "/core0/libwisp_fl.a", std::ios::app) << "x";
  EXPECT_THAT(Run({"generate", project, out, "e2studio"}).out, HasSubstr("file written core0/libwisp_fl.a\n"));
}

// Switching from gcc (both libraries) to e2studio (the FPU's) leaves the
// other library behind: noted, not deleted.
TEST_F(GenerationJobsTest, AGenerationNotesTheFilesItNoLongerMakes) {
  const std::string out = Generated("out", "gcc");
  // A stream creates no directories, so core1 has to be there from the first generation. The file
  // stands for one that a user added to a directory this generation does not write to.
  std::ofstream(out + "/core1/mine.c") << "not the generation's";
  const CliRun switched = Run({"generate", project, out, "e2studio"});
  EXPECT_EQ(switched.status, 0) << switched.err;
  EXPECT_THAT(switched.out, HasSubstr("note core0/libwisp_nl.a is not made by this generation (left from an "
                                      "earlier one?); it was left as it is\n"));
  EXPECT_THAT(switched.out, Not(HasSubstr("note core1/mine.c")));
  EXPECT_TRUE(fs::exists(out + "/core0/libwisp_nl.a"));
  // The generation only notes the leftover and succeeds, but the check counts it as a difference,
  // so the same directory is out of date by status 4.
  EXPECT_EQ(Run({"generate", "--check", project, out, "e2studio"}).status, 4);
}

// The sample project with two values replaced: every other byte as it was.
TEST_F(GenerationJobsTest, SetChangesExactlyTheNamedValuesThroughTheForm) {
  const std::string original = ReadAll(project);
  const CliRun set = Run({"set", project, "CFG_WISP_MTU=300", "CFG_WISP_RPA_INTERVAL=1200"});
  EXPECT_EQ(set.status, 0) << set.out << set.err;
  EXPECT_THAT(set.out, HasSubstr("= ExecuteCommand 33031 1\n"));
  // 300 is over what the form accepts, so 247 is what gets saved, with a note and still status 0.
  // 1200 is taken as given and therefore has no note.
  EXPECT_THAT(set.out, HasSubstr("note CFG_WISP_MTU: the form fitted 300 to 247\n"));
  EXPECT_THAT(set.out, Not(HasSubstr("note CFG_WISP_RPA_INTERVAL")));
  EXPECT_THAT(set.out, HasSubstr("= SaveProject 1\n"));
  std::string expected = original;
  // The expected file is built from the original text: the angle brackets on both sides tie the
  // match to the complete value of that element. make_pair turns the literals into pointers, so
  // pairs with texts of different lengths have one type and can share the list.
  for (const auto& value : {std::make_pair("<CFG_WISP_MTU>185<", "<CFG_WISP_MTU>247<"),
                            std::make_pair("<CFG_WISP_RPA_INTERVAL>900<", "<CFG_WISP_RPA_INTERVAL>1200<")}) {
    const size_t at = expected.find(value.first);
    // Fatal, because replace throws when the position is npos.
    ASSERT_NE(at, std::string::npos) << value.first;
    expected.replace(at, std::string(value.first).size(), value.second);
  }
  EXPECT_EQ(ReadAll(project), expected);
}

TEST_F(GenerationJobsTest, SetRefusesWhatTheFormDoesNotEditAndChangesNothing) {
  const std::string original = ReadAll(project);
  // Kept to show that a refusal does not even rewrite the file with the same bytes, which the
  // content comparison alone would miss.
  const fs::file_time_type time = fs::last_write_time(project);
  // In the first case a valid setting stands before the misspelled one, and in the fourth the
  // first of two values would be valid on its own: the command is refused as a whole, not half
  // applied.
  const struct {
    std::vector<std::string> settings;
    const char* error;
  } cases[] = {
      {{"CFG_WISP_MTU=200", "CFG_WISP_MTUU=3"},
       "oruhost: the form edits no parameter 'CFG_WISP_MTUU'; did you mean 'CFG_WISP_MTU'? It edits CFG_WISP_USE, "
       "CFG_WISP_MAX_CON_DEV_NUM, CFG_WISP_MAX_GATT_ATTR_NUM, CFG_WISP_MTU and CFG_WISP_RPA_INTERVAL"},
      {{"CFG_WISP_VERHDR=x"}, "oruhost: the form edits no parameter 'CFG_WISP_VERHDR'; it edits CFG_WISP_USE,"},
      {{"CFG_WISP_USE=yes"}, "oruhost: CFG_WISP_USE is a switch: give true or false, not 'yes'"},
      {{"CFG_WISP_MTU=200", "CFG_WISP_MTU=100"}, "oruhost: 'CFG_WISP_MTU' is given twice"},
      {{"CFG_WISP_MTU"}, "oruhost: 'set' takes KEY=VALUE, e.g. CFG_WISP_MTU=185, not 'CFG_WISP_MTU'"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"set", project};
    args.insert(args.end(), c.settings.begin(), c.settings.end());
    const CliRun run = Run(args);
    EXPECT_EQ(run.status, 1) << c.error;
    EXPECT_THAT(run.err, HasSubstr(c.error));
    EXPECT_THAT(run.out, Not(HasSubstr("SaveProject"))) << c.error;
    EXPECT_EQ(ReadAll(project), original) << c.error;
    EXPECT_EQ(fs::last_write_time(project), time) << c.error;
  }
}

// The switch is clicked first, whatever the order: it enables the boxes.
TEST_F(GenerationJobsTest, SetSwitchesTheMiddlewareOnAndTypesItsValues) {
  const std::string off = WriteProject(dir, "off.3cf", "");
  const CliRun set = Run({"set", off, "CFG_WISP_MTU=100", "CFG_WISP_USE=true"});
  EXPECT_EQ(set.status, 0) << set.out << set.err;
  EXPECT_THAT(set.out, HasSubstr("add 8 0 ID_BLE_EVT_MPF"));
  // A separate run opens the saved project again, so the values and the kernel object shown here
  // come from the file and not from the memory of the run that set them.
  const CliRun values = Run({"-c", "open " + off + "; value CFG_WISP_USE; value CFG_WISP_MTU; kernel"});
  EXPECT_THAT(values.out, HasSubstr("value CFG_WISP_USE 1 1\n"));
  EXPECT_THAT(values.out, HasSubstr("value CFG_WISP_MTU 1 100\n"));
  EXPECT_THAT(values.out, HasSubstr("kobj 8 ID_BLE_EVT_MPF"));
  // Already on: nothing to click, no question.
  const CliRun again = Run({"set", off, "CFG_WISP_USE=true"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_THAT(again.out, Not(HasSubstr("add ")));
}

}  // namespace
