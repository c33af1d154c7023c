// What a save killed before its end leaves, removed by the next one: the
// files of each lock no live process holds, and nothing else.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "TempDir.h"
#include "filereplace.h"

namespace {

using testing::UnorderedElementsAre;

std::set<std::string> Names(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path))
    names.insert(entry.path().filename().string());
  return names;
}

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

TEST(ReplacementSweepTest, OnlyTheFilesOfLocksNoProcessHoldsAreRemoved) {
  TempDir dir;
  const std::string project = dir.Write("p.3cf", "old");
  // Held by this process, as a running save holds its lock.
  const FileReplacement running(project, FileReplacement::kLocked);
  ASSERT_TRUE(running.IsOpen()) << running.Reason();
  ASSERT_TRUE(std::filesystem::exists(running.NewName() + ".lock"));
  const char* const abandoned[] = {"p.~Abc123.3cf.lock", "p.~Abc123.3cf", "p.~Abc123.~Xyz789.3cf",
                                   "p.~Def456.3cf.lock"};
  const char* const others[] = {
      "p.~AAAAAA.3cf",        // a new file of no lock
      "p.~Abc1234.3cf.lock",  // not six letters or digits
      "p.~Ab-123.3cf.lock",
      "q.~Abc123.3cf.lock",  // another file's
      "p.~Abc123.xml.lock",  "p.~Abc123.3cf.bak", "p.~Abc123.~Xyz78.3cf",
  };
  for (const char* name : abandoned) dir.Write(name, "");
  for (const char* name : others) dir.Write(name, "");

  const AbandonedFiles swept = RemoveAbandonedReplacements(project);
  EXPECT_THAT(swept.removed, UnorderedElementsAre("p.~Abc123.3cf.lock", "p.~Abc123.3cf", "p.~Abc123.~Xyz789.3cf",
                                                  "p.~Def456.3cf.lock"));
  EXPECT_EQ(swept.failure, "");
  std::set<std::string> kept(std::begin(others), std::end(others));
  kept.insert({"p.3cf", NameOf(running.NewName()), NameOf(running.NewName()) + ".lock"});
  EXPECT_EQ(Names(dir), kept);
}

// A name without an extension gets its unique part at its end.
TEST(ReplacementSweepTest, ANameWithoutAnExtensionHasItsLocksToo) {
  TempDir dir;
  const std::string project = dir.Write("p", "old");
  {
    FileReplacement replaced(project, FileReplacement::kLocked);
    ASSERT_TRUE(replaced.IsOpen()) << replaced.Reason();
    EXPECT_EQ(NameOf(replaced.NewName()).size(), std::string("p.~Abc123").size());
    EXPECT_TRUE(replaced.Commit()) << replaced.Reason();
  }
  EXPECT_EQ(Names(dir), std::set<std::string>{"p"});
  dir.Write("p.~Abc123.lock", "");
  dir.Write("p.~Abc123", "");
  EXPECT_THAT(RemoveAbandonedReplacements(project).removed, UnorderedElementsAre("p.~Abc123.lock", "p.~Abc123"));
  EXPECT_EQ(Names(dir), std::set<std::string>{"p"});
}

// A directory that is not there holds nothing a save left: the save itself
// tells why it cannot write there.
TEST(ReplacementSweepTest, ADirectoryThatIsNotThereHasNothingToSweep) {
  TempDir dir;
  const AbandonedFiles swept = RemoveAbandonedReplacements(dir.Native("nodir/p.3cf"));
  EXPECT_THAT(swept.removed, testing::IsEmpty());
  EXPECT_EQ(swept.failure, "");
}

}  // namespace
