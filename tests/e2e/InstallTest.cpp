// cmake --install: the product alone, in the GNU layout, runnable from
// wherever the prefix is moved, with no path of the build inside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "CliRunner.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Names = std::set<std::string>;

// The output of a shell command.
std::string CommandOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

bool IsElf(const fs::path& file) {
  return ReadAll(file.string())
             .compare(0, 4,
                      "\x7F"
                      "ELF") == 0;
}

Names NamesIn(const std::string& directory) {
  Names names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error))
    names.insert(entry.path().filename().string());
  return names;
}

// An installation: into a prefix of the test's own, or into a system
// prefix under a staging directory (DESTDIR), as packagers install.
struct Prefix {
  const char* name;
  const char* prefix;   // under the test's directory when destdir is empty
  const char* destdir;  // under the test's directory
};
const Prefix kPrefixes[] = {
    {"usr-local", "usr/local", ""},
    {"opt-wisp", "/opt/wisp", "stage"},
};

class InstallTest : public testing::Test {
protected:
  static void SetUpTestSuite() {
    dir = new TempDir;
    for (const Prefix& prefix : kPrefixes) {
      std::string command = ShellQuoted(CMAKE_COMMAND) + " --install " + ShellQuoted(BUILD_DIR) + " --prefix ";
      std::string root;
      if (*prefix.destdir) {
        root = dir->Native(std::string(prefix.destdir) + prefix.prefix);
        command = "DESTDIR=" + ShellQuoted(dir->Native(prefix.destdir)) + " " + command + prefix.prefix;
      } else {
        root = dir->Native(prefix.prefix);
        command += ShellQuoted(root);
      }
      roots[prefix.name] = root;
      logs[prefix.name] = CommandOutput(command + " 2>&1");
    }
  }
  static void TearDownTestSuite() {
    roots.clear();
    logs.clear();
    delete dir;
  }

  static TempDir* dir;
  static std::map<std::string, std::string> roots;
  static std::map<std::string, std::string> logs;
};

TempDir* InstallTest::dir = nullptr;
std::map<std::string, std::string> InstallTest::roots;
std::map<std::string, std::string> InstallTest::logs;

TEST_F(InstallTest, InstallsTheProductOnlyInTheGnuLayout) {
  for (const Prefix& prefix : kPrefixes) {
    SCOPED_TRACE(prefix.name);
    const std::string root = roots[prefix.name];
    EXPECT_EQ(NamesIn(root), Names({"bin", "lib", "share"})) << logs[prefix.name];
    EXPECT_EQ(NamesIn(root + "/bin"), Names({"oruhost"}));
    EXPECT_EQ(NamesIn(root + "/lib"), Names({"wisp"}));
    EXPECT_EQ(NamesIn(root + "/lib/wisp"),
              Names({"Wisp.dll", "Wisp.1033.dll", "libplatform.so", "WispPlugin.xml", "cfg", "gen", "root"}));
    EXPECT_EQ(NamesIn(root + "/share"), Names({"wisp", "doc"}));
    EXPECT_EQ(NamesIn(root + "/share/wisp/samples"), Names({"ble_demo.3cf"}));
    EXPECT_EQ(NamesIn(root + "/share/doc"), Names({"wisp"}));
    EXPECT_EQ(NamesIn(root + "/share/doc/wisp"), Names({"README.md", "CHANGELOG.md", "docs"}));
    for (const char* file :
         {"lib/wisp/cfg/Brevo/Wisp/WispDefinition.xml", "lib/wisp/gen/wisp_config.h.lua",
          "lib/wisp/root/middleware/wisp/lib/libwisp_fl.a", "share/doc/wisp/docs/oruhost.md",
          "share/doc/wisp/docs/examples/make/Makefile", "share/doc/wisp/docs/examples/cmake/CMakeLists.txt"})
      EXPECT_TRUE(fs::is_regular_file(root + "/" + file)) << file;
  }
}

#ifdef WISP_SANITIZE
// The sanitizers' reports name the source files: such a build is for tests only.
constexpr bool kNamesNoSource = false;
#else
constexpr bool kNamesNoSource = true;
#endif

// The libraries find each other beside themselves, the host finds them in
// the plug-in's directory; nothing names the build.
TEST_F(InstallTest, NamesNoPathOfTheBuildAndSearchesOnlyWithinTheInstallation) {
  const std::map<std::string, std::string> runpaths = {{"bin/oruhost", "$ORIGIN/../lib/wisp"},
                                                       {"lib/wisp/Wisp.dll", "$ORIGIN"},
                                                       {"lib/wisp/Wisp.1033.dll", "$ORIGIN"},
                                                       {"lib/wisp/libplatform.so", "$ORIGIN"}};
  const std::string root = roots[kPrefixes[0].name];
  std::map<std::string, std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string content = ReadAll(entry.path().string());
    if (kNamesNoSource) {
      EXPECT_EQ(content.find(SOURCE_DIR), std::string::npos) << entry.path();
      EXPECT_EQ(content.find(BUILD_DIR), std::string::npos) << entry.path();
    }
    if (!IsElf(entry.path())) continue;
    // readelf's words follow the locale; the pattern below is the C locale's.
    const std::string dynamic = CommandOutput("LC_ALL=C readelf -d " + ShellQuoted(entry.path().string()));
    std::smatch runpath;
    // readelf pads the tag column to the width of the file's class.
    const std::regex line("\\(RUNPATH\\) +Library runpath: \\[([^\\]]*)\\]\n");
    found[fs::relative(entry.path(), root).string()] =
        std::regex_search(dynamic, runpath, line) ? runpath[1].str() : "none";
  }
  EXPECT_EQ(found, runpaths);
}

// The installed check of the installed sample, from the prefix, through a
// link to the host elsewhere, and from a copy moved away.
TEST_F(InstallTest, RunsFromThePrefixThroughALinkAndWhereverItIsMoved) {
  for (const Prefix& prefix : kPrefixes) {
    SCOPED_TRACE(prefix.name);
    const std::string root = roots[prefix.name];
    const std::string link = dir->Native(std::string(prefix.name) + "-link");
    fs::create_directory(link);
    fs::create_symlink(root + "/bin/oruhost", link + "/oruhost");
    const std::string moved = dir->Native(std::string(prefix.name) + " moved elsewhere");
    const std::vector<std::pair<std::string, std::string>> runs = {
        {root, root + "/bin/oruhost"}, {root, link + "/oruhost"}, {moved, moved + "/bin/oruhost"}};
    for (const auto& [base, host] : runs) {
      SCOPED_TRACE(host);
      if (base == moved) fs::rename(root, moved);
      const CliRun check = RunProgram(*dir, host, {"check", base + "/share/wisp/samples/ble_demo.3cf"});
      if (base == moved) fs::rename(moved, root);
      EXPECT_EQ(check.status, 0) << check.out << check.err;
      EXPECT_THAT(check.out, HasSubstr("= CheckSettings true\n"));
    }
  }
}

}  // namespace
