// Copying a file with its times, and the shell's copy of a directory tree.
#include "document/FileCopy.h"

#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "FailedReplacement.h"
#include "NotRegularFiles.h"
#include "TempDir.h"
#include "UnderWine.h"
#include "shellapi.h"

using ::testing::IsEmpty;
using ::testing::Not;

namespace {

namespace fs = std::filesystem;

class FileCopyTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_FALSE(dir.path.empty()); }
  std::string Read(const std::string& name) const { return ReadAll(dir.Native(name)); }
  void Age(const std::string& name, int hours) {
    fs::last_write_time(dir.Native(name), fs::file_time_type::clock::now() - std::chrono::hours(hours));
  }
  bool Copy(const std::string& from, const std::string& to, bool always) {
    return CopyFileStamped(dir.Win(from), dir.Win(to), error, always);
  }

  TempDir dir;
  std::string error;
};

// The content is given with its length, 6, because it contains a zero byte; together with the CR
// LF it would expose a copy made as text. The old destination is longer, so a tail left behind
// would show as well.
TEST_F(FileCopyTest, CopiesTheBytesAndTheTimes) {
  dir.Write("source.bin", std::string("a\r\nb\0c", 6));
  SetTimes(dir, "source.bin", kPastTimes);
  dir.Write("destination.bin", "a longer old content");
  ASSERT_TRUE(Copy("source.bin", "destination.bin", true));
  // The times are compared before the content, since reading the file may change its access time.
  EXPECT_EQ(TimesOf(dir, "destination.bin"), kPastTimes);
  EXPECT_EQ(Read("destination.bin"), std::string("a\r\nb\0c", 6));
  EXPECT_EQ(error, "");
}

// A destination holding the source's bytes and time is left as it is, so it
// stays one file with a second hard link to it; a replacement breaks the link.
TEST_F(FileCopyTest, AlwaysCopiesOnlyOverADestinationThatDiffers) {
  const FileTimes otherTimes = {kPastTimes.access, kPastTimes.modification + 10000000};
  const struct {
    const char* name;
    const char* bytes;
    FileTimes times;
    bool replaced;
  } cases[] = {
      {"same bytes and time", "content", kPastTimes, false},
      {"same bytes, other time", "content", otherTimes, true},
      {"other bytes of the size, same time", "CONTENT", kPastTimes, true},
      {"longer, same time", "content!", kPastTimes, true},
  };
  dir.Write("source", "content");
  SetTimes(dir, "source", kPastTimes);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(dir.Native("link"));
    dir.Write("destination", c.bytes);
    SetTimes(dir, "destination", c.times);
    fs::create_hard_link(dir.Native("destination"), dir.Native("link"));
    ASSERT_TRUE(Copy("source", "destination", true));
    EXPECT_EQ(TimesOf(dir, "destination").modification, kPastTimes.modification);
    EXPECT_EQ(Read("destination"), "content");
    dir.Write("link", "through the link");
    EXPECT_EQ(Read("destination"), c.replaced ? "content" : "through the link");
  }
}

TEST_F(FileCopyTest, CopiesAnEmptyFile) {
  dir.Write("empty", "");
  ASSERT_TRUE(Copy("empty", "copy", true));
  EXPECT_TRUE(fs::exists(dir.Native("copy")));
  EXPECT_EQ(Read("copy"), "");
}

// An equal time counts as not older: the file of the same age stays, and the call still returns
// true. With `always` the times are ignored and the same file is replaced.
TEST_F(FileCopyTest, UnlessAlwaysADestinationNotOlderThanTheSourceStays) {
  dir.Write("source", "new");
  dir.Write("same-age", "kept");
  dir.Write("older", "replaced");
  Age("source", 2);
  fs::last_write_time(dir.Native("same-age"), fs::last_write_time(dir.Native("source")));
  Age("older", 3);
  EXPECT_TRUE(Copy("source", "same-age", false));
  EXPECT_EQ(Read("same-age"), "kept");
  EXPECT_TRUE(Copy("source", "older", false));
  EXPECT_EQ(Read("older"), "new");
  EXPECT_TRUE(Copy("source", "same-age", true));
  EXPECT_EQ(Read("same-age"), "new");
}

// The detail is the source path itself, not a text of the system. It is the same with and without
// `always`, so a missing source is noticed even where the times would have to be compared.
TEST_F(FileCopyTest, AMissingSourceNamesItselfAndLeavesTheDestination) {
  dir.Write("destination", "untouched");
  for (bool always : {true, false}) {
    error.clear();
    EXPECT_FALSE(Copy("missing", "destination", always));
    EXPECT_EQ(error, dir.Win("missing"));
    EXPECT_EQ(Read("destination"), "untouched");
  }
}

// In these two failures the source exists, so the detail describes the error and differs from the
// bare path given for a missing source. A missing destination directory is not created.
TEST_F(FileCopyTest, AnUnreadableSourceOrDestinationGivesTheIoErrorsDescription) {
  dir.Write("source", "bytes");
  fs::create_directories(dir.Native("a-directory"));
  EXPECT_FALSE(Copy("source", "no-such-directory/destination", true));
  EXPECT_THAT(error, Not(IsEmpty()));
  EXPECT_NE(error, dir.Win("source"));
  error.clear();
  dir.Write("destination", "untouched");
  EXPECT_FALSE(Copy("a-directory", "destination", true));
  EXPECT_THAT(error, Not(IsEmpty()));
  EXPECT_EQ(Read("destination"), "untouched");
}

// A device's bytes would fill the disk, a FIFO's open wait for a writer.
TEST_F(FileCopyTest, ASourceThatIsNoRegularFileIsNotCopied) {
  dir.Write("destination", "untouched");
  for (const NotRegularFile& file : {DeviceFile(), FifoFile(dir)}) {
    if (file.path.empty()) continue;
    SCOPED_TRACE(file.path);
    error.clear();
    EXPECT_FALSE(CopyFileStamped(NativePathToWin(file.path), dir.Win("destination"), error, true));
    EXPECT_EQ(error, "not a regular file");
    EXPECT_EQ(Read("destination"), "untouched");
  }
}

// A copy that cannot replace the destination (written whole, as on a full
// disk, or renamed over a file in use) leaves the old destination with its
// old time, so a later copy of an out-of-date destination still happens; the
// detail names the system's reason.
TEST_F(FileCopyTest, AFailedCopyKeepsTheOldDestinationAndSaysWhy) {
  dir.Write("out/lib.a", "old");
  Age("out/lib.a", 5);
  const std::int64_t oldTime = TimesOf(dir, "out/lib.a").modification;
  // 4096 bytes exceed the limit of 1000 passed below, so where the failure comes from a size limit
  // the new file cannot be completed.
  dir.Write("lib.a", std::string(4096, 'x'));
  // The outcome travels as a number because the body may run in a child process, whose failed
  // expectations and changed variables do not reach this one.
  const int status = RunWithFileNotReplaceable(dir.Win("out/lib.a"), 1000, [&] {
    if (Copy("lib.a", "out/lib.a", false)) return 1;
    return error == NotReplaceableText() ? 0 : 2;
  });
  EXPECT_EQ(status, 0) << "1: copied, 2: another error text";
  EXPECT_EQ(TimesOf(dir, "out/lib.a").modification, oldTime);
  EXPECT_EQ(Read("out/lib.a"), "old");
  // One entry in the directory means that no partly written file was left beside the destination.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Native("out")), {}), 1);
  // This copy happens only if the destination is still out of date; a failed attempt that had
  // renewed its time would make it be skipped.
  ASSERT_TRUE(Copy("lib.a", "out/lib.a", false));
  EXPECT_EQ(Read("out/lib.a"), std::string(4096, 'x'));
}

class ShellCopyTest : public FileCopyTest {
protected:
  // The shell's answer; `aborted` tells whether it stopped a copy partway.
  int ShellCopy(const std::string& from, const std::string& to) { return ShellCopyPaths(dir.Win(from), dir.Win(to)); }
  int ShellCopyPaths(const std::string& from, const std::string& to) {
    std::string source = from + '\0';
    std::string destination = to + '\0';
    SHFILEOPSTRUCTA operation = {};
    operation.wFunc = FO_COPY;
    operation.pFrom = source.c_str();
    operation.pTo = destination.c_str();
    operation.fFlags = FOF_MULTIDESTFILES | FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
    operation.fAnyOperationsAborted = TRUE;
    int result = SHFileOperationA(&operation);
    aborted = operation.fAnyOperationsAborted != FALSE;
    if (result == 0) {
      EXPECT_FALSE(aborted);
    }
    return result;
  }

  bool aborted = false;
};

// "out" exists but "out/copy" does not, so the tree's content must land directly in the new
// directory, without a further "tree" level. The empty directory has to be copied too.
TEST_F(ShellCopyTest, CopiesATreeUnderTheDestinationNameWithItsTimes) {
  dir.Write("tree/a.h", "a");
  dir.Write("tree/sub/b.h", "b");
  fs::create_directories(dir.Native("tree/empty"));
  SetTimes(dir, "tree/sub/b.h", kPastTimes);
  fs::create_directories(dir.Native("out"));
  ASSERT_EQ(ShellCopy("tree", "out/copy"), 0);
  EXPECT_EQ(TimesOf(dir, "out/copy/sub/b.h").modification, kPastTimes.modification);
  EXPECT_EQ(Read("out/copy/a.h"), "a");
  EXPECT_EQ(Read("out/copy/sub/b.h"), "b");
  EXPECT_TRUE(fs::is_directory(dir.Native("out/copy/empty")));
}

// With FOF_MULTIDESTFILES the destination names the copy itself, so an
// existing directory takes the tree's contents.
TEST_F(ShellCopyTest, MergesATreeIntoAnExistingDestination) {
  if (RunsUnderWine()) GTEST_SKIP() << kWineDoesNotMerge;
  dir.Write("tree/a.h", "a");
  dir.Write("tree/sub/b.h", "b");
  // One file collides with the tree and one does not: the first must be replaced and the second
  // must survive the merge.
  dir.Write("copy/a.h", "old");
  dir.Write("copy/kept.h", "kept");
  ASSERT_EQ(ShellCopy("tree", "copy"), 0);
  EXPECT_EQ(Read("copy/a.h"), "a");
  EXPECT_EQ(Read("copy/sub/b.h"), "b");
  EXPECT_EQ(Read("copy/kept.h"), "kept");
}

// A file copied by itself, or inside a tree merged into an existing
// directory, that cannot replace the old file: the shell fails, says it
// stopped partway (it asks no one with FOF_NOERRORUI), and the old file stays
// as it was, with nothing left beside it.
struct UnreplaceableCopy {
  const char* from;
  const char* to;
  // True where the copy goes into an existing directory; under Wine that case is skipped.
  bool merges;
};

class ShellCopyFailureTest : public ShellCopyTest, public ::testing::WithParamInterface<UnreplaceableCopy> {};

TEST_P(ShellCopyFailureTest, AFileThatCannotBeCopiedWholeStaysAsItWas) {
  const UnreplaceableCopy copy = GetParam();
  if (copy.merges && RunsUnderWine()) GTEST_SKIP() << kWineDoesNotMerge;
  // Larger than the limit of 1000 used below, so the new file cannot be written whole.
  dir.Write("tree/a.h", std::string(4096, 'a'));
  dir.Write("copy/a.h", "old");
  const int status = RunWithFileNotReplaceable(dir.Win("copy/a.h"), 1000, [&] {
    if (ShellCopy(copy.from, copy.to) == 0) return 1;
    return aborted ? 0 : 2;
  });
  EXPECT_EQ(status, 0) << "1: copied, 2: not stopped partway";
  EXPECT_EQ(Read("copy/a.h"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Native("copy")), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(FileAndTree, ShellCopyFailureTest,
                         ::testing::Values(UnreplaceableCopy{"tree/a.h", "copy/a.h", false},
                                           UnreplaceableCopy{"tree", "copy", true}),
                         [](const auto& info) { return std::string(info.param.merges ? "InATree" : "ByItself"); });

// Neither "deep" nor "deep/er" exists; FOF_NOCONFIRMMKDIR lets the shell create them without
// asking.
TEST_F(ShellCopyTest, CreatesTheDestinationsDirectories) {
  dir.Write("tree/a.h", "a");
  ASSERT_EQ(ShellCopy("tree", "deep/er/copy"), 0);
  EXPECT_EQ(Read("deep/er/copy/a.h"), "a");
}

// A missing source is told apart from a copy stopped partway: the result is non-zero in both, but
// here the abort flag is cleared.
TEST_F(ShellCopyTest, FailsForAMissingSource) {
  EXPECT_NE(ShellCopy("missing", "copy"), 0);
  EXPECT_FALSE(aborted) << "nothing was begun";
  EXPECT_FALSE(fs::exists(dir.Native("copy")));
}

// Windows refuses a copy into the source's own tree, whatever the spelling of
// the destination, before it copies anything: DE_DESTSUBTREE, as its
// documentation says (Wine copies).
TEST_F(ShellCopyTest, RefusesADestinationInsideTheSource) {
  if (RunsUnderWine()) GTEST_SKIP() << kWineCopiesIntoTheSource;
  const int kDestinationInSource = 0x76;
  dir.Write("tree/sub/a.h", "a");
  auto lowerDrive = [](std::string path) {
    path[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(path[0])));
    return path;
  };
  struct Case {
    const char* name;
    std::string destination;
  };
  const Case cases[] = {
      {"below", dir.Win("tree/out/tree")},
      {"in a subdirectory", dir.Win("tree/sub/tree")},
      {"spelt with ..", dir.Win("other") + "\\..\\tree\\out"},
      {"lower-case drive", lowerDrive(dir.Win("tree/out"))},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShellCopyPaths(dir.Win("tree"), c.destination), kDestinationInSource) << c.name;
    EXPECT_FALSE(fs::exists(dir.Native("tree/out"))) << c.name;
    EXPECT_FALSE(fs::exists(dir.Native("tree/sub/tree"))) << c.name;
  }
  EXPECT_EQ(ShellCopyPaths(dir.Win("tree"), dir.Win("tree")), 0x71) << "DE_SAMEFILE";
  EXPECT_EQ(Read("tree/sub/a.h"), "a");
}

}  // namespace
