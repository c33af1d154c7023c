// oruhost and oruhost.exe (under Wine) run the same sessions: random ones
// from fixed seeds and the regression cases kept in regressions/. Their exit
// status, streams and every file they leave must agree, but for the known
// differences listed, each with its reason, in known-differences.txt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include "CliRunner.h"
#include "HostRun.h"
#include "KnownDifferences.h"
#include "SessionMinimiser.h"

namespace {

namespace fs = std::filesystem;

uint64_t EnvironmentNumber(const char* name, uint64_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

// A regression case: its session, and the known differences it may show.
struct RegressionCase {
  std::string name;
  Session session;
  std::set<std::string> known;
};

// "# options: ...", "# known: ..." and other comments, then one command a line.
RegressionCase ReadRegressionCase(const fs::path& file) {
  RegressionCase regression{file.stem().string(), {}, {}};
  std::istringstream in(ReadAll(file.string()));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> command;
    for (std::string word; words >> word;) command.push_back(word);
    if (command.empty()) continue;
    if (command[0] != "#") {
      regression.session.commands.push_back(command);
    } else if (command.size() > 1 && command[1] == "options:") {
      regression.session.options.assign(command.begin() + 2, command.end());
    } else if (command.size() > 1 && command[1] == "known:") {
      regression.known.insert(command.begin() + 2, command.end());
    }
  }
  return regression;
}

// "stdout: line 12: Linux ..., Windows ..." without its "line 12: ".
std::string WithoutLineNumber(const std::string& difference) {
  static const std::regex kLine(": line [0-9]+: ");
  return std::regex_replace(difference, kLine, ": ");
}

class DifferentialTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "oruhost.exe's windows need an X server: run under xvfb-run";
    std::string error;
    listed = ParseKnownDifferences(ReadAll(KNOWN_DIFFERENCES), error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_FALSE(listed.empty()) << KNOWN_DIFFERENCES;
  }

  // The case directory of a host: the same length on both, so that the
  // plug-in sees paths of the same length.
  std::string CaseDir(Host host, size_t index) const {
    std::string number = std::to_string(index);
    number.insert(0, 6 - std::min<size_t>(6, number.size()), '0');
    return root.Native(std::string(host == Host::kLinux ? "lin/" : "win/") + number);
  }

  // Both hosts' results of each session. Windows' runs go one at a time: Wine's processes share
  // one desktop, where each new form takes the focus from another's. Linux's run beside them.
  std::vector<std::pair<RunResults, RunResults>> RunBoth(const std::vector<Session>& sessions, size_t firstIndex) {
    std::vector<std::pair<RunResults, RunResults>> results(sessions.size());
    std::thread windows([&] {
      for (size_t i = 0; i < sessions.size(); ++i)
        results[i].second = RunSession(programs, Host::kWindows, sessions[i], CaseDir(Host::kWindows, firstIndex + i));
    });
    RunInParallel(sessions.size(), std::max<size_t>(1, UsableProcessors() - 1), [&](size_t i) {
      results[i].first = RunSession(programs, Host::kLinux, sessions[i], CaseDir(Host::kLinux, firstIndex + i));
    });
    windows.join();
    return results;
  }

  // The unlisted differences of a session run once more alone.
  std::vector<std::string> Unlisted(const Session& session, const std::vector<KnownDifference>& known) {
    const auto results = RunBoth({session}, nextScratch++);
    return Compare(results[0].first, results[0].second, known).unlisted;
  }

  // What a failing case shows, with its shortest session that still shows
  // its first difference (wherever in the output it comes).
  std::string Report(const std::string& title, const Session& session, const std::vector<std::string>& unlisted,
                     const std::vector<KnownDifference>& known) {
    const Session shortest = MinimisedSession(session, [&](const Session& candidate) {
      for (const std::string& difference : Unlisted(candidate, known))
        if (WithoutLineNumber(difference) == WithoutLineNumber(unlisted.front())) return true;
      return false;
    });
    std::string report = title + "\n  differences:\n";
    for (const std::string& difference : unlisted) report += "    " + difference + "\n";
    report += "  shortest session that shows them (options:";
    for (const std::string& option : shortest.options) report += " " + option;
    report += "; @NAME is a file in the case's directory):\n";
    std::istringstream lines(SessionText(shortest));
    for (std::string line; std::getline(lines, line);) report += "    " + line + "\n";
    for (const std::string& difference : Unlisted(shortest, known)) report += "    -> " + difference + "\n";
    return report;
  }

  const HostPrograms programs = {ORUHOST, ORUHOST_EXE, WINE, SAMPLE_PROJECT};
  std::vector<KnownDifference> listed;
  TempDir root;
  size_t nextScratch = 900000;  // case directories of the minimiser's runs
};

TEST_F(DifferentialTest, RegressionCasesAgreeButForTheirListedDifferences) {
  std::vector<RegressionCase> cases;
  for (const auto& entry : fs::directory_iterator(REGRESSIONS))
    if (entry.path().extension() == ".session") cases.push_back(ReadRegressionCase(entry.path()));
  ASSERT_FALSE(cases.empty()) << REGRESSIONS;
  std::vector<Session> sessions;
  for (const RegressionCase& regression : cases) sessions.push_back(regression.session);
  const auto results = RunBoth(sessions, 0);
  for (size_t i = 0; i < cases.size(); ++i) {
    std::vector<KnownDifference> known;
    for (const KnownDifference& difference : listed)
      if (cases[i].known.count(difference.name)) known.push_back(difference);
    EXPECT_EQ(known.size(), cases[i].known.size()) << cases[i].name << " names a difference the list lacks";
    const Comparison comparison = Compare(results[i].first, results[i].second, known);
    EXPECT_TRUE(comparison.unlisted.empty())
        << Report("regression case " + cases[i].name, cases[i].session, comparison.unlisted, known);
    for (const std::string& name : cases[i].known)
      if (!comparison.needed.count(name))
        std::printf("note: %s no longer shows '%s'\n", cases[i].name.c_str(), name.c_str());
  }
}

// WISP_DIFFERENTIAL_SESSIONS sessions (default 300) from seed WISP_DIFFERENTIAL_SEED on (default 1).
TEST_F(DifferentialTest, RandomSessionsAgreeButForTheListedDifferences) {
  const uint64_t first = EnvironmentNumber("WISP_DIFFERENTIAL_SEED", 1);
  const size_t count = EnvironmentNumber("WISP_DIFFERENTIAL_SESSIONS", 300);
  std::vector<Session> sessions;
  for (uint64_t seed = first; seed < first + count; ++seed) sessions.push_back(GenerateSession(seed));
  const auto results = RunBoth(sessions, 0);
  std::map<std::string, size_t> needed;
  size_t alike = 0, failed = 0;
  for (size_t i = 0; i < sessions.size(); ++i) {
    const Comparison comparison = Compare(results[i].first, results[i].second, listed);
    alike += comparison.unlisted.empty() && comparison.needed.empty();
    for (const std::string& name : comparison.needed) ++needed[name];
    if (comparison.unlisted.empty()) continue;
    // Minimising costs a run of both hosts per step: the first few failures are.
    const std::string title = "seed " + std::to_string(first + i);
    if (++failed <= 3)
      ADD_FAILURE() << Report(title, sessions[i], comparison.unlisted, listed);
    else
      ADD_FAILURE() << title << ": " << comparison.unlisted.front();
  }
  std::printf("%zu sessions from seed %llu: %zu alike, %zu alike but for listed differences, %zu differ\n", count,
              static_cast<unsigned long long>(first), alike, count - alike - failed, failed);
  for (const auto& [name, times] : needed) std::printf("  %s: %zu sessions\n", name.c_str(), times);
}

}  // namespace
