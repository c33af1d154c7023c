// The shell examples of the README and of the pages in docs/ run as written,
// in the order written, each with the exit status it states ("# exit N"), in
// a scratch directory where build/ is this build and docs/ the pages. None of
// them writes into the checkout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

#include "CliRunner.h"

namespace {

namespace fs = std::filesystem;

struct Example {
  std::string place;    // page:line
  std::string command;  // as written, its lines joined
  bool runs;            // a sh block's; a shell block's command is only named
};

// The commands of a page's sh and shell blocks: a line each, or more while a
// quote stays open or a line ends in a backslash.
std::vector<Example> PageExamples(const std::string& page, const std::string& text) {
  std::vector<Example> examples;
  std::istringstream lines(text);
  std::string fence;
  std::string command;
  int start = 0;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.compare(0, 3, "```") == 0) {
      fence = fence.empty() ? line.substr(3) : "";
      continue;
    }
    if ((fence != "sh" && fence != "shell") || (command.empty() && (line.empty() || line[0] == '#'))) continue;
    if (command.empty()) start = number;
    command += line + "\n";
    if (std::count(command.begin(), command.end(), '\'') % 2 != 0 || (!line.empty() && line.back() == '\\')) continue;
    examples.push_back({page + ":" + std::to_string(start), command, fence == "sh"});
    command.clear();
  }
  return examples;
}

// The README first, then the pages by name.
std::vector<Example> DocumentedExamples() {
  std::vector<fs::path> pages = {fs::path(SOURCE_DIR) / "README.md"};
  std::vector<fs::path> docs;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(SOURCE_DIR) / "docs"))
    if (entry.path().extension() == ".md") docs.push_back(entry.path());
  std::sort(docs.begin(), docs.end());
  pages.insert(pages.end(), docs.begin(), docs.end());
  std::vector<Example> examples;
  for (const fs::path& page : pages) {
    std::vector<Example> found = PageExamples(fs::relative(page, SOURCE_DIR).string(), ReadAll(page));
    examples.insert(examples.end(), found.begin(), found.end());
  }
  return examples;
}

// The status the command's last line states, or -1.
int StatedStatus(const std::string& command) {
  const std::string last = command.substr(command.rfind('\n', command.size() - 2) + 1);
  std::smatch status;
  return std::regex_search(last, status, std::regex("# exit ([0-9]+)")) ? std::stoi(status[1]) : -1;
}

// The checkout's changes as git sees them, or nothing when it is no checkout.
std::string CheckoutStatus(const TempDir& dir) {
  const CliRun status = RunCommand(dir, "git", {"-C", SOURCE_DIR, "status", "--porcelain", "--untracked-files=all"});
  return status.status == 0 ? status.out : std::string();
}

// A program as a block names it: in the build tree, in the checkout, or on PATH.
bool Executable(const TempDir& dir, const std::string& program) {
  if (program.compare(0, 6, "build/") == 0) return access((fs::path(BUILD_DIR) / program.substr(6)).c_str(), X_OK) == 0;
  if (program.find('/') != std::string::npos) return access((fs::path(SOURCE_DIR) / program).c_str(), X_OK) == 0;
  return RunCommand(dir, "sh", {"-c", "command -v \"$0\"", program}).status == 0;
}

TEST(DocumentationTest, ExamplesExitAsWrittenAndLeaveTheCheckoutAsItWas) {
  const std::vector<Example> examples = DocumentedExamples();
  ASSERT_FALSE(examples.empty());
  TempDir runner;
  TempDir scratch;
  fs::create_directory_symlink(BUILD_DIR, scratch.Native("build"));
  fs::create_directory_symlink(fs::path(SOURCE_DIR) / "docs", scratch.Native("docs"));
  const std::string before = CheckoutStatus(runner);
  for (const Example& example : examples) {
    SCOPED_TRACE(example.place + ": " + example.command);
    if (!example.runs) {
      // What builds the tree or runs until stopped: the program it names is there.
      const std::string program = example.command.substr(0, example.command.find_first_of(" \n"));
      EXPECT_TRUE(Executable(runner, program)) << program;
      continue;
    }
    const int stated = StatedStatus(example.command);
    ASSERT_GE(stated, 0) << "the example states no '# exit N'";
    const CliRun run = RunCommand(
        runner, "env", {"-C", scratch.path, "HOME=" + scratch.path, "sh", "-c", example.command}, "", "C.UTF-8");
    EXPECT_EQ(run.status, stated) << run.out << run.err;
  }
  EXPECT_EQ(CheckoutStatus(runner), before);
}

}  // namespace
