// What the host reports of a generation: which files a step wrote or left,
// which core got the output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>

#include "oruhost/GenerationReport.h"

namespace {

using testing::ElementsAre;

const std::filesystem::file_time_type kThen = std::filesystem::file_time_type::clock::now();
const std::filesystem::file_time_type kLater = kThen + std::chrono::seconds(1);

TEST(GenerationReport, FilesAtOrUnderAStepArePrintedWrittenOrUnchanged) {
  const FileStamps before = {{"core0/a.h", {10, kThen}},
                             {"core0/include/x.h", {5, kThen}},
                             {"core0/b.c", {7, kThen}},
                             {"core0/include_old/y.h", {1, kThen}},
                             {"mine.txt", {3, kThen}}};
  FileStamps after = before;
  after["core0/a.h"] = {10, kLater};  // rewritten: a build sees it new
  after["core0/b.c"] = {8, kThen};    // another size
  after["core0/new.c"] = {4, kThen};
  // A step's path on a drive without a native form is empty.
  const std::vector<std::string> steps = {"/out/core0/a.h", "/out/core0/b.c", "/out/core0/new.c",
                                          "/out/core0/include", ""};
  EXPECT_THAT(FileResults("/out", before, after, steps),
              ElementsAre("written core0/a.h", "written core0/b.c", "unchanged core0/include/x.h",
                          "written core0/new.c"));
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
  const FileStamps before = {{"core0/include/x.h", {5, kThen}}, {"core01/y.h", {1, kThen}}};
  FileStamps after = before;
  after["core0/a.h"] = {10, kThen};
  after["core0/b.c"] = {8, kThen};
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
