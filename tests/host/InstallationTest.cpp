// Where the plug-in and its files lie: paths outside ASCII, deep install directories, language libraries.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "PluginFixture.h"
#ifdef _WIN32
#include "oruhost/system/HostSystem.h"
#endif

namespace {

namespace fs = std::filesystem;

using Installation = PluginSession;

// プロジェクト and 表ソ (whose code page 932 forms end in the byte of the backslash), in UTF-8.
const std::string kProject = "\xE3\x83\x97\xE3\x83\xAD\xE3\x82\xB8\xE3\x82\xA7\xE3\x82\xAF\xE3\x83\x88";
const std::string kHyoSo = "\xE8\xA1\xA8\xE3\x82\xBD";

std::vector<std::string> Containing(const std::vector<std::string>& lines, const std::string& part) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) found.push_back(line);
  return found;
}

// A file of `dir` named in UTF-8, the host's text (std::filesystem reads a narrow name in
// UTF-8 only through u8path on Windows).
fs::path Utf8File(const TempDir& dir, const std::string& name) {
  return (fs::u8path(dir.path) / fs::u8path(name)).make_preferred();
}

// A copy of the sample project at `project`, its directories made.
void CopySample(const fs::path& project) {
  fs::create_directories(project.parent_path());
  fs::copy_file(fs::path(BinDir()) / "samples" / "ble_demo.3cf", project);
}

TEST_F(Installation, PathsOutsideAsciiReachThePluginAndComeBackWhole) {
  fs::path project = Utf8File(dir, kProject + "/" + kHyoSo + "/p.3cf");
  CopySample(project);
  fs::path out = Utf8File(dir, kProject + "/" + kHyoSo + "/out");
  SessionResult result = Run("open " + project.u8string() + "; generate " + out.u8string());
  std::vector<std::string> progress = LinesStartingWith(result.lines, "line 1 ");
  ASSERT_FALSE(progress.empty()) << Joined(result.lines);
  std::string outWin = "\\" + kProject + "\\" + kHyoSo + "\\out\\";
  EXPECT_EQ(progress, Containing(progress, outWin)) << Joined(result.lines);
  EXPECT_TRUE(Containing(result.lines, "\xE5\xA4\xB1\xE6\x95\x97").empty()) << Joined(result.lines);  // 失敗
  EXPECT_TRUE(fs::exists(out / "core0" / "wisp_config.h")) << Joined(result.lines);
}

TEST_F(Installation, APathCodePage932CannotHoldIsRefused) {
  fs::path project = Utf8File(dir, "\xF0\x9F\x98\x80/p.3cf");  // an emoji
  CopySample(project);
  SessionResult result = RunSession(options, "open " + project.u8string());
  EXPECT_EQ(kSessionError, result.status);
  std::vector<std::string> refusals = Containing(result.errors, "cannot hold; the plug-in cannot take it");
  ASSERT_EQ(1u, refusals.size()) << Joined(result.errors);
  // Code page 932 by name, on Windows as the system's ANSI code page.
  EXPECT_NE(std::string::npos, refusals[0].find("code page")) << refusals[0];
  EXPECT_NE(std::string::npos, refusals[0].find("932")) << refusals[0];
  EXPECT_NE(std::string::npos, refusals[0].find("'" + project.u8string() + "'")) << refusals[0];
}

// A directory of `dir` whose path is `length` bytes long, made of names of at most 200 bytes.
std::string DeepDirectory(const TempDir& dir, std::size_t length) {
  std::string name;
  while (dir.path.size() + 1 + name.size() < length) {
    if (!name.empty()) name += "/";
    name += std::string(std::min<std::size_t>(200, length - dir.path.size() - 1 - name.size()), 'd');
  }
  std::string path = dir.Native(name);
  fs::create_directories(path);
  return path;
}

// Copies `name` of the product's installation into `directory`.
void CopyFromBin(const std::string& name, const std::string& directory) {
  fs::copy(fs::path(BinDir()) / name, fs::path(directory) / name, fs::copy_options::recursive);
}

// An installation of the plug-in in its own directory, language libraries added.
std::string InstallPlugin(const std::string& directory) {
  fs::create_directories(directory);
  for (const char* name : {"Wisp.dll", "gen"}) CopyFromBin(name, directory);
  return (fs::path(directory) / "Wisp.dll").string();
}

#ifdef _WIN32
// The longest name, inside the installation, of a file the plug-in reads there.
std::size_t LongestInstalledName() {
  std::size_t longest = std::string("Wisp.1033.dll").size();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(BinDir()) / "gen"))
    longest = std::max(longest, fs::relative(entry.path(), BinDir()).string().size());
  return longest;
}

// The A functions take a path of MAX_PATH characters with its terminating zero: the deepest
// installation whose every file they reach.
std::size_t DeepestInstallation() { return MAX_PATH - 1 - 1 - LongestInstalledName(); }
#else
std::size_t DeepestInstallation() { return 1100; }  // past any fixed limit
#endif

TEST_F(Installation, ADeepInstallDirectoryFindsItsVersionLanguageAndScripts) {
  std::string install = DeepDirectory(dir, DeepestInstallation());
  options.plugin = InstallPlugin(install);
  CopyFromBin("Wisp.1033.dll", install);
  options.language = 1033;
  std::string out = dir.Native("out");
  SessionResult result = Run("info; open " + BinDir() + "/samples/ble_demo.3cf; forms; generate " + out);
  EXPECT_EQ(1u, LinesStartingWith(result.lines, "info text 2 Wisp BLE Configuration Plug-in").size())
      << Joined(result.lines);
  EXPECT_EQ(1u, Containing(LinesStartingWith(result.lines, "form 0 "), "BLE Settings").size()) << Joined(result.lines);
  std::vector<std::string> progress = LinesStartingWith(result.lines, "line 1 ");
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress, Containing(progress, " :Success")) << Joined(result.lines);
}

#ifdef _WIN32
// The plug-in's name one byte short of MAX_PATH: it loads and reads its version by its whole
// name, while its language library's longer name is out of the A functions' reach.
TEST_F(Installation, ALanguageLibraryPastMaxPathLeavesThePluginsOwnResources) {
  std::string install = DeepDirectory(dir, MAX_PATH - 1 - std::string("\\Wisp.dll").size());
  options.plugin = InstallPlugin(install);
  ASSERT_EQ(MAX_PATH - 1u, options.plugin.size());
  CopyFromBin("Wisp.1033.dll", install);
  options.language = 1033;
  SessionResult result = Run("info; new; forms");
  EXPECT_EQ(1u, LinesStartingWith(result.lines, "info text 2 Wisp BLE Configuration Plug-in").size())
      << Joined(result.lines);
  EXPECT_EQ(1u,
            Containing(LinesStartingWith(result.lines, "form 0 "), "BLE\xE8\xA8\xAD\xE5\xAE\x9A").size())  // BLE設定
      << Joined(result.lines);
}

// Past MAX_PATH (Wine takes MAX_PATH characters without the zero too) the plug-in never loads.
TEST_F(Installation, APluginPathPastMaxPathIsRefusedByTheLoaderWithItsReason) {
  std::string install = DeepDirectory(dir, MAX_PATH + 1 - std::string("\\Wisp.dll").size());
  options.plugin = InstallPlugin(install);
  ASSERT_EQ(MAX_PATH + 1u, options.plugin.size());
  SessionResult result = RunSession(options, "info");
  EXPECT_EQ(kSessionError, result.status);
  std::string reason = SystemReason(ERROR_FILENAME_EXCED_RANGE, options.plugin);
  EXPECT_EQ(1u, Containing(result.errors, "cannot load the plug-in '" + options.plugin + "': " + reason).size())
      << Joined(result.errors);
}
#endif

TEST_F(Installation, WhatALanguageLibraryLacksComesFromThePlugin) {
  std::string install = dir.Native("install");
  options.plugin = InstallPlugin(install);
  fs::copy_file(WISP_PARTIAL_LANGUAGE, install + "/Wisp.1036.dll");
  options.language = 1036;
  SessionResult result = Run("new; forms; show 0; dump");
  EXPECT_EQ(1u, LinesStartingWith(result.lines, "form 0 \"Partial BLE\" ").size()) << Joined(result.lines);
  EXPECT_FALSE(Containing(result.lines, "#32770").empty()) << "the form's window: " << Joined(result.lines);
  EXPECT_FALSE(Containing(result.lines, " Button ").empty()) << Joined(result.lines);

  options.pluginDef = dir.Native("missing.xml");
  SessionResult start = Run("start", kPluginFailure);  // the box is a warning
  std::vector<std::string> boxes = LinesStartingWith(start.lines, "box ");
  ASSERT_EQ(1u, boxes.size()) << Joined(start.lines);
  EXPECT_EQ(0u, boxes[0].find("box warning ok Error: File " + dir.Win("missing.xml") + "\\nMessage: XMLException"))
      << boxes[0];
}

}  // namespace
