// The README's oruhost examples run as written, with the exit status each
// one states ("# exit N"), from a directory where build/ is this build.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

#include "CliRunner.h"

namespace {

struct Example {
  std::string command;  // as the README writes it, lines joined
  int status;
};

// The commands of the README's sh blocks that start with build/bin/oruhost;
// a quote left open goes on to the next line.
std::vector<Example> ReadmeExamples(const std::string& readme) {
  std::vector<Example> examples;
  const std::regex exitComment("# exit ([0-9]+)");
  std::istringstream lines(readme);
  bool inShell = false;
  std::string command;
  for (std::string line; std::getline(lines, line);) {
    if (line.compare(0, 3, "```") == 0) {
      inShell = line == "```sh";
      continue;
    }
    if (!inShell || (command.empty() && line.compare(0, 17, "build/bin/oruhost") != 0))
      continue;
    command += line + "\n";
    if (std::count(command.begin(), command.end(), '\'') % 2 != 0)
      continue;
    std::smatch status;
    if (std::regex_search(line, status, exitComment))
      examples.push_back({command, std::stoi(status[1])});
    command.clear();
  }
  return examples;
}

TEST(Readme, ExamplesExitAsTheReadmeSays) {
  const std::vector<Example> examples = ReadmeExamples(ReadAll(std::string(SOURCE_DIR) + "/README.md"));
  EXPECT_GE(examples.size(), 6u);
  TempDir dir;
  std::filesystem::create_directory_symlink(BUILD_DIR, dir.Native("build"));
  for (const Example& example : examples) {
    const std::string command = "cd " + ShellQuoted(dir.path) + " && " + example.command;
    const int status = std::system(("sh -c " + ShellQuoted(command) + " >/dev/null 2>&1").c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, example.status) << example.command;
  }
}

}  // namespace
