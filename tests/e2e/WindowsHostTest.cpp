// oruhost.exe (the Windows build, under Wine) beside oruhost (Linux): the
// same plug-in sources answer alike on both, generate the same files, read
// each other's projects, and the real form can be seen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "CliRunner.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

// The lines of a text that start with prefix.
std::vector<std::string> LinesStarting(const std::string& text, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
  }
  return lines;
}

// Every file below directory by its relative path, with its bytes.
std::map<std::string, std::string> FilesBelow(const std::string& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), directory).string()] = ReadAll(entry.path().string());
  }
  return files;
}

uint32_t BigEndian32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The lines of a dump without what the font decides: each of the plug-in's
// windows by depth, id, class and flags (focus, the only one not held in the
// window's style or state, left out) with its horizontal geometry. Left out:
// the form's own size, which the host's frame gives; the tab control's own
// children (Wine's has its scroll arrows, hidden); vertical geometry, since
// the two systems measure the dialog font 12 and 13 pixels high, and fixed
// pixel parts (the tabs' row, frames) keep it from matching in dialog units.
std::vector<std::string> HorizontalLayout(const std::string& dump) {
  std::vector<std::string> windows;
  std::istringstream in(dump);
  size_t insideTabs = std::string::npos;  // the tab control's depth while below it
  for (std::string line; std::getline(in, line);) {
    const size_t rect = line.rfind(" rect=");
    const size_t text = line.find(" \"");
    const size_t depth = line.find_first_not_of(' ');
    if (rect == std::string::npos || text == std::string::npos || depth == 0) continue;
    if (depth <= insideTabs) insideTabs = std::string::npos;
    if (insideTabs != std::string::npos) continue;
    const std::string window = line.substr(0, text);  // indentation, id and class
    if (window.size() > 16 && window.compare(window.size() - 16, 16, " SysTabControl32") == 0) insideTabs = depth;
    std::string flags;
    std::istringstream words(line.substr(line.rfind('"') + 1, rect - line.rfind('"') - 1));
    for (std::string word; words >> word;)
      if (word == "checked" || word == "disabled" || word == "hidden") flags += " " + word;
    int x = 0, y = 0, width = 0;
    std::sscanf(line.c_str() + rect + 6, "%d,%d,%d", &x, &y, &width);
    windows.push_back(window + flags + " x=" + std::to_string(x) + " width=" + std::to_string(width));
  }
  return windows;
}

enum class Build { kLinux, kWindows };

const char* Name(Build build) { return build == Build::kLinux ? "Linux" : "Windows"; }

class WindowsHostTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr)
        << "oruhost.exe's windows need an X server: run the tests under xvfb-run";
  }

  // The host of one build.
  CliRun Run(Build build, const std::vector<std::string>& args, const std::string& input = "") {
    return RunCommand(
        dir, build == Build::kLinux ? ShellQuoted(ORUHOST) : ShellQuoted(WINE) + " " + ShellQuoted(ORUHOST_EXE), args,
        input);
  }

  // A path of `dir` as the build's host takes it.
  std::string Path(Build build, const std::string& name) const {
    return build == Build::kLinux ? dir.Native(name) : dir.Win(name);
  }

  TempDir dir;
};

TEST_F(WindowsHostTest, InfoLinesAreTheSameInBothLanguages) {
  for (const char* language : {"1033", "1041"}) {
    const CliRun linux = Run(Build::kLinux, {"--lang", language, "-c", "info"});
    const CliRun windows = Run(Build::kWindows, {"--lang", language, "-c", "info"});
    ASSERT_EQ(linux.status, 0) << linux.err;
    ASSERT_EQ(windows.status, 0) << windows.err;
    EXPECT_THAT(LinesStarting(windows.out, "info "), testing::SizeIs(9)) << windows.out;
    EXPECT_EQ(LinesStarting(windows.out, "info "), LinesStarting(linux.out, "info ")) << language;
  }
}

TEST_F(WindowsHostTest, TheDemoGeneratesTheSameFilesByteForByte) {
  const CliRun linux = Run(Build::kLinux, {"demo", Path(Build::kLinux, "linux")});
  const CliRun windows = Run(Build::kWindows, {"demo", Path(Build::kWindows, "windows")});
  ASSERT_EQ(linux.status, 0) << linux.err << linux.out;
  ASSERT_EQ(windows.status, 0) << windows.err << windows.out;
  const auto linuxFiles = FilesBelow(dir.Native("linux/out"));
  const auto windowsFiles = FilesBelow(dir.Native("windows/out"));
  ASSERT_FALSE(linuxFiles.empty());
  for (const auto& file : linuxFiles) {
    const auto other = windowsFiles.find(file.first);
    ASSERT_NE(other, windowsFiles.end()) << file.first << " not generated on Windows";
    EXPECT_TRUE(other->second == file.second) << file.first << " differs";
  }
  EXPECT_EQ(windowsFiles.size(), linuxFiles.size());
  EXPECT_EQ(LinesStarting(windows.out, "value "), LinesStarting(linux.out, "value "));
  EXPECT_EQ(LinesStarting(windows.out, "= "), LinesStarting(linux.out, "= "));
}

// A project saved by one build, opened by the other: the same values, the
// same kernel objects and checks.
TEST_F(WindowsHostTest, AProjectSavedOnOneReopensOnTheOtherWithTheSameValues) {
  const std::string edit = "new; show 0; click 1004; type 1009 185; type 1011 600; commit; save ";
  const std::string read = "; value CFG_WISP_USE text; value CFG_WISP_MTU; value CFG_WISP_RPA_INTERVAL; kernel; check";
  for (const Build saver : {Build::kLinux, Build::kWindows}) {
    const Build opener = saver == Build::kLinux ? Build::kWindows : Build::kLinux;
    const std::string project = std::string(Name(saver)) + ".3cf";
    const CliRun saved = Run(saver, {"-c", edit + Path(saver, project) + "; open " + Path(saver, project) + read});
    const CliRun opened = Run(opener, {"-c", "open " + Path(opener, project) + read});
    ASSERT_EQ(saved.status, 0) << saved.err;
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_THAT(opened.out, HasSubstr("value CFG_WISP_MTU 1 185\n")) << Name(saver) << " saved";
    for (const char* kind : {"value ", "kobj ", "= CheckSettings"})
      EXPECT_EQ(LinesStarting(opened.out, kind), LinesStarting(saved.out, kind)) << Name(saver) << " saved";
  }
}

TEST_F(WindowsHostTest, MessageBoxesAreReadFromTheRealBoxAndAnswered) {
  const std::string session = "new; show 0; click 1004; answer no; click 1004; click 1004; dump";
  const CliRun linux = Run(Build::kLinux, {"-c", session});
  const CliRun windows = Run(Build::kWindows, {"-c", session});
  ASSERT_EQ(windows.status, 0) << windows.err;
  const std::vector<std::string> boxes = LinesStarting(windows.out, "box ");
  ASSERT_EQ(boxes.size(), 2u) << windows.out;
  EXPECT_THAT(boxes[0], StartsWith("box question yesno "));
  EXPECT_THAT(boxes[0], testing::EndsWith(" -> no"));
  EXPECT_THAT(boxes[1], testing::EndsWith(" -> yes"));
  EXPECT_EQ(boxes, LinesStarting(linux.out, "box "));
  // Answered no, the switch stayed on; answered yes, it went off.
  EXPECT_THAT(windows.out, testing::Not(HasSubstr(" checked")));
  EXPECT_EQ(LinesStarting(windows.out, "remove ").size(), LinesStarting(windows.out, "add ").size());
}

TEST_F(WindowsHostTest, TheConsoleEchoComesThroughThePipe) {
  const std::string session = "new; show 0; click 1004; generate " + Path(Build::kWindows, "out");
  const CliRun windows = Run(Build::kWindows, {"--console", "-c", session});
  ASSERT_EQ(windows.status, 0) << windows.err;
  std::string echoed;
  for (const std::string& line : LinesStarting(windows.out, "line "))
    echoed += line.substr(line.find(' ', 5) + 1) + "\n";
  ASSERT_FALSE(echoed.empty());
  EXPECT_EQ(windows.err, echoed);
}

// The plug-in's controls as each system's controls lay them out: a layer that
// places them otherwise than Windows shows here.
TEST_F(WindowsHostTest, TheShownFormHasTheSameControlsAtTheSameColumns) {
  for (const char* session : {"new; show 0; dump", "new; show 0; click 1004; dump"}) {
    const CliRun linux = Run(Build::kLinux, {"--lang", "1033", "-c", session});
    const CliRun windows = Run(Build::kWindows, {"--lang", "1033", "-c", session});
    ASSERT_EQ(linux.status, 0) << linux.err;
    ASSERT_EQ(windows.status, 0) << windows.err;
    const std::vector<std::string> layout = HorizontalLayout(windows.out);
    EXPECT_THAT(layout, testing::SizeIs(testing::Gt(10u))) << windows.out;
    EXPECT_EQ(HorizontalLayout(linux.out), layout) << session;
  }
}

TEST_F(WindowsHostTest, PictureIsAPngOfTheShownForm) {
  const CliRun windows =
      Run(Build::kWindows, {"-c", "new; show 0; click 1004; dump; picture " + Path(Build::kWindows, "form.png")});
  ASSERT_EQ(windows.status, 0) << windows.err;
  const std::string png = ReadAll(dir.Native("form.png"));
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  // The size of the form as its window tree gives it.
  const std::vector<std::string> dump = LinesStarting(windows.out, "59648 ");
  ASSERT_EQ(dump.size(), 1u) << windows.out;
  const std::string rect = dump[0].substr(dump[0].find("rect=") + 5);
  int x = 0, y = 0, width = 0, height = 0;
  ASSERT_EQ(std::sscanf(rect.c_str(), "%d,%d,%d,%d", &x, &y, &width, &height), 4) << dump[0];
  EXPECT_EQ(BigEndian32(png, 16), static_cast<uint32_t>(width));
  EXPECT_EQ(BigEndian32(png, 20), static_cast<uint32_t>(height));
}

}  // namespace
