// What the host reports of a generation: which files a step wrote or left,
// which core got the output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "oruhost/host/GenerationReport.h"

namespace {

using testing::ElementsAre;

// Contents told apart by their digests.
FileContent Content(uintmax_t size, uint32_t digest) { return {size, {digest, 0, 0, 0, 0}}; }

TEST(GenerationReport, AProducedFileIsWrittenWhenItsBytesAreNew) {
  const FileContents before = {
      {"core0/a.h", Content(10, 1)}, {"core0/include/x.h", Content(5, 2)},     {"core0/b.c", Content(7, 3)},
      {"core0/c.c", Content(7, 4)},  {"core0/include_old/y.h", Content(1, 5)}, {"mine.txt", Content(3, 6)}};
  FileContents after = before;
  after["core0/b.c"] = Content(8, 3);  // another size
  after["core0/c.c"] = Content(7, 9);  // other bytes of the same size
  after["core0/new.c"] = Content(4, 7);
  // core0/a.h rewritten with its bytes (a new time) is unchanged. A step's
  // path on a drive without a native form is empty.
  const std::vector<std::string> steps = {"/out/core0/a.h",   "/out/core0/b.c",     "/out/core0/c.c",
                                          "/out/core0/new.c", "/out/core0/include", ""};
  EXPECT_THAT(FileResults("/out", before, after, steps),
              ElementsAre("unchanged core0/a.h", "written core0/b.c", "written core0/c.c",
                          "unchanged core0/include/x.h", "written core0/new.c"));
}

// Left over: in the directory of a file step, or under a directory step,
// and made by no step. Another directory, or one below a file step's, is
// not the generation's.
TEST(GenerationReport, FilesLeftFromAnEarlierGenerationAreTheOnesInItsDirectories) {
  const FileContents generated = {{"core0/a.h", Content(1, 1)}, {"core0/include/x.h", Content(1, 2)}};
  FileContents there = generated;
  for (const char* file :
       {"core0/old.a", "core0/include/gone.h", "core0/include/sub/gone.h", "core0/mine/z.c", "core1/b.h", "top.txt"})
    there[file] = Content(1, 3);
  const std::vector<std::string> steps = {"/out/core0/a.h", "/out/core0/include", "/out/core0/failed.c"};
  EXPECT_THAT(LeftoverFiles("/out", generated, there, steps),
              ElementsAre("core0/include/gone.h", "core0/include/sub/gone.h", "core0/old.a"));
  EXPECT_THAT(LeftoverFiles("/out", generated, generated, steps), testing::IsEmpty());
  EXPECT_THAT(LeftoverFiles("/out", generated, there, {}), testing::IsEmpty());
}

// Bytes decide, not times: a copy with another time and the same bytes is
// the same content.
TEST(GenerationReport, ContentsAreReadFromTheFiles) {
  TempDir dir;
  const std::string top = dir.Native("out");
  std::filesystem::create_directories(top + "/sub");
  for (const char* name : {"a", "b", "sub/c"}) std::ofstream(top + "/" + name, std::ios::binary) << "same";
  std::ofstream(top + "/d", std::ios::binary) << "samf";
  std::filesystem::last_write_time(top + "/b", std::filesystem::last_write_time(top + "/a") - std::chrono::hours(1));
  const FileContents contents = ReadFileContents(top);
  ASSERT_EQ(contents.size(), 4u);
  EXPECT_EQ(contents.at("a"), contents.at("b"));
  EXPECT_EQ(contents.at("a"), contents.at("sub/c"));
  EXPECT_NE(contents.at("a"), contents.at("d"));
  EXPECT_EQ(contents.at("a").size, 4u);
  EXPECT_TRUE(ReadFileContents(dir.Native("none")).empty());
}

TEST(GenerationReport, TheCoreIsTheOneWhoseDirectoryTheStepsReached) {
  const std::vector<CoreDescription> cores = {{0, "CM33", "core0"}, {1, "CM4", "core01"}};
  EXPECT_THAT(CoreNotes("/out", cores, {"/out/core01/a.h"}),
              ElementsAre("generated for core 1 CM4 (core01)",
                          "nothing generated for core 0 CM33 (core0): the plug-in generates for the first core "
                          "only"));
  EXPECT_THAT(CoreNotes("/out", cores, {"/out/a.h"}),
              ElementsAre("generated into the output directory itself, for none of the target's cores"));
  EXPECT_THAT(CoreNotes("/out", {}, {"/out/a.h"}),
              ElementsAre("generated for a target without cores, into the output directory itself"));
}

// The plug-in names the files it wrote in its own form, not in the one the
// output directory was given in: both are resolved to the file they name.
TEST(GenerationReport, AStepNamesItsFileInAnyFormTheSystemResolves) {
  const FileContents before = {{"core0/include/x.h", Content(5, 1)}, {"core01/y.h", Content(1, 2)}};
  FileContents after = before;
  after["core0/a.h"] = Content(10, 3);
  after["core0/b.c"] = Content(8, 4);
#ifdef _WIN32
  // "/out" is on the working directory's drive; names differ in case, separators and drive.
  std::string drive = std::filesystem::current_path().root_name().string();
  const std::vector<std::string> steps = {drive + "\\OUT\\core0\\a.h", "\\out\\Core0\\b.c",
                                          drive + "/out/core0/include\\"};
  drive[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(drive[0])));
  const std::vector<std::string> core01 = {drive + "\\out\\CORE01\\y.h"};
#else
  const std::vector<std::string> steps = {"/out/./core0/a.h", "//out//core0/b.c", "/out/core01/../core0/include/"};
  const std::vector<std::string> core01 = {"/out/core0/../core01/y.h"};
#endif
  EXPECT_THAT(FileResults("/out", before, after, steps),
              ElementsAre("written core0/a.h", "written core0/b.c", "unchanged core0/include/x.h"));
  const std::vector<CoreDescription> cores = {{0, "CM33", "core0"}, {1, "CM4", "core01"}};
  EXPECT_THAT(CoreNotes("/out", cores, steps),
              ElementsAre("generated for core 0 CM33 (core0)",
                          "nothing generated for core 1 CM4 (core01): the plug-in generates for the first core "
                          "only"));
  EXPECT_THAT(CoreNotes("/out", cores, core01), testing::Contains("generated for core 1 CM4 (core01)"));
}

}  // namespace
