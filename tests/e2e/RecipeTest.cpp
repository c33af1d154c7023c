// The build recipes of docs/examples, each built from a copy of its own: the
// build generates the middleware's sources and cross-compiles them for the
// Cortex-M33, builds nothing again until the project file changes, and its
// CI target fails when the generated sources are not what the project makes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliRunner.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct Recipe {
  const char* name;                    // its folder under docs/examples
  std::vector<std::string> configure;  // run once before the first build, or nothing
  std::vector<std::string> build;
  std::vector<std::string> check;  // the CI target: generate --check
  const char* generated;           // the directory generated into
  const char* image;
};

const std::string kOruhost = std::string("ORUHOST=") + ORUHOST;

const Recipe kRecipes[] = {
    {"make", {}, {"make", kOruhost}, {"make", kOruhost, "check-generated"}, "wisp", "firmware.elf"},
    {"cmake",
     {"cmake", "-S", ".", "-B", "build", "-G", "Ninja", "-DCMAKE_TOOLCHAIN_FILE=cortex-m33.cmake",
      std::string("-DORUHOST=") + ORUHOST},
     {"cmake", "--build", "build"},
     {"cmake", "--build", "build", "--target", "check-generated"},
     "build/wisp",
     "build/firmware.elf"},
};

// A command run in the recipe's copy.
CliRun RunIn(const TempDir& dir, const std::string& folder, const std::vector<std::string>& command) {
  std::vector<std::string> args = {"-C", folder};
  args.insert(args.end(), command.begin(), command.end());
  return RunCommand(dir, "env", args, "", "C.UTF-8");
}

TEST(RecipeTest, BuildsRegeneratesWhenTheProjectChangesAndChecksInCi) {
  for (const Recipe& recipe : kRecipes) {
    SCOPED_TRACE(recipe.name);
    TempDir dir;
    const std::string folder = dir.Native(recipe.name);
    fs::copy(std::string(SOURCE_DIR) + "/docs/examples/" + recipe.name, folder, fs::copy_options::recursive);
    if (!recipe.configure.empty()) {
      const CliRun configured = RunIn(dir, folder, recipe.configure);
      ASSERT_EQ(configured.status, 0) << configured.out << configured.err;
    }
    const std::string image = folder + "/" + recipe.image;
    const std::string header = folder + "/" + recipe.generated + "/core0/wisp_config.h";

    const CliRun built = RunIn(dir, folder, recipe.build);
    ASSERT_EQ(built.status, 0) << built.out << built.err;
    EXPECT_THAT(built.out, HasSubstr("file written core0/wisp_config.c\n"));
    EXPECT_THAT(built.out + built.err, Not(HasSubstr("warning")));
    const CliRun machine = RunCommand(dir, "readelf", {"-h", image}, "", "C");
    EXPECT_THAT(machine.out, ::testing::ContainsRegex("Machine: +ARM\n")) << machine.err;
    EXPECT_EQ(RunIn(dir, folder, recipe.check).status, 0);

    const fs::file_time_type linked = fs::last_write_time(image);
    const CliRun again = RunIn(dir, folder, recipe.build);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_THAT(again.out, Not(HasSubstr("generate")));
    EXPECT_EQ(fs::last_write_time(image), linked);

    const CliRun set = RunOruhost(dir, {"--quiet", "set", folder + "/firmware.3cf", "CFG_WISP_MTU=100"});
    ASSERT_EQ(set.status, 0) << set.err;
    const CliRun rebuilt = RunIn(dir, folder, recipe.build);
    ASSERT_EQ(rebuilt.status, 0) << rebuilt.out << rebuilt.err;
    EXPECT_THAT(rebuilt.out, HasSubstr("file written core0/wisp_config.h\n"));
    EXPECT_THAT(rebuilt.out, HasSubstr("file unchanged core0/wisp_core.c\n"));
    EXPECT_THAT(ReadAll(header), ::testing::ContainsRegex("#define WISP_CFG_ATT_MTU +100\n"));
    EXPECT_NE(fs::last_write_time(image), linked);
    EXPECT_EQ(RunIn(dir, folder, recipe.check).status, 0);

    // A generated file changed by hand is what CI must catch.
    std::ofstream(header, std::ios::app) << "/* edited */\n";
    const CliRun stale = RunIn(dir, folder, recipe.check);
    EXPECT_NE(stale.status, 0);
    EXPECT_THAT(stale.out, HasSubstr("file stale core0/wisp_config.h\n"));
  }
}

}  // namespace
