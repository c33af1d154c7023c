// cmake --install: the product alone, runnable from wherever the prefix is
// moved, with no path of the build inside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "CliRunner.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The output of a shell command.
std::string CommandOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

bool IsElf(const fs::path& file) { return ReadAll(file.string()).compare(0, 4, "\x7F" "ELF") == 0; }

class InstallTest : public testing::Test {
protected:
  static void SetUpTestSuite() {
    dir = new TempDir;
    installed = dir->Native("installed");
    log = CommandOutput(ShellQuoted(CMAKE_COMMAND) + " --install " + ShellQuoted(BUILD_DIR) + " --prefix " +
                        ShellQuoted(installed) + " 2>&1");
  }
  static void TearDownTestSuite() { delete dir; }

  static TempDir* dir;
  static std::string installed;
  static std::string log;
};

TempDir* InstallTest::dir = nullptr;
std::string InstallTest::installed;
std::string InstallTest::log;

TEST_F(InstallTest, InstallsTheProductOnly) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(installed))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, std::set<std::string>({"Wisp.dll", "Wisp.1033.dll", "libplatform.so", "oruhost", "WispPlugin.xml",
                                          "cfg", "gen", "root", "samples"}))
      << log;
  EXPECT_TRUE(fs::exists(installed + "/cfg/Brevo/Wisp/WispDefinition.xml"));
  EXPECT_TRUE(fs::exists(installed + "/samples/ble_demo.3cf"));
}

#ifdef WISP_SANITIZE
// The sanitizers' reports name the source files: such a build is for tests only.
constexpr bool kNamesNoSource = false;
#else
constexpr bool kNamesNoSource = true;
#endif

TEST_F(InstallTest, NamesNoPathOfTheBuildAndSearchesOnlyBesideItself) {
  int elfFiles = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(installed)) {
    if (!entry.is_regular_file())
      continue;
    const std::string content = ReadAll(entry.path().string());
    if (kNamesNoSource) {
      EXPECT_EQ(content.find(SOURCE_DIR), std::string::npos) << entry.path();
      EXPECT_EQ(content.find(BUILD_DIR), std::string::npos) << entry.path();
    }
    if (!IsElf(entry.path()))
      continue;
    ++elfFiles;
    // readelf's words follow the locale; the pattern below is the C locale's.
    const std::string dynamic = CommandOutput("LC_ALL=C readelf -d " + ShellQuoted(entry.path().string()));
    // readelf pads the tag column to the width of the file's class.
    EXPECT_THAT(dynamic, ::testing::ContainsRegex("\\(RUNPATH\\) +Library runpath: \\[\\$ORIGIN\\]\n")) << entry.path();
  }
  EXPECT_EQ(elfFiles, 4);
}

TEST_F(InstallTest, RunsWhereverItIsMoved) {
  const std::string moved = dir->Native("moved elsewhere");
  fs::rename(installed, moved);
  const CliRun check = RunProgram(*dir, moved + "/oruhost", {"check", moved + "/samples/ble_demo.3cf"});
  fs::rename(moved, installed);
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  EXPECT_THAT(check.out, HasSubstr("= CheckSettings true\n"));
}

}  // namespace
