// Running a session on either host and reading back what it left.
#include "HostRun.h"

#include <sched.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "CliRunner.h"
#include "platform/ext/winpath.h"

namespace fs = std::filesystem;

namespace {

// A path word in the host's form; session quoting, as paths hold no quote.
std::string PathWord(Host host, const std::string& caseDir, const std::string& name) {
  const std::string native = caseDir + "/" + name;
  return "'" + (host == Host::kLinux ? native : NativePathToWin(native)) + "'";
}

// A word such as @p1.3cf becomes a quoted path in the case's directory, '/tmp/t/lin/000001/p1.3cf'
// on Linux; a lone '@' stays as it is. Only the commands are expanded, as the options go on the
// command line.
std::string SessionInput(Host host, const Session& session, const std::string& caseDir) {
  std::string text;
  for (const SessionCommand& command : session.commands) {
    for (size_t i = 0; i < command.size(); ++i) {
      const std::string& word = command[i];
      text += i ? " " : "";
      text += word.size() > 1 && word[0] == '@' ? PathWord(host, caseDir, word.substr(1)) : word;
    }
    text += "\n";
  }
  return text;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // cannot loop.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

const char* HostName(Host host) { return host == Host::kLinux ? "Linux" : "Windows"; }

std::vector<std::string> NormalisedLines(const std::string& raw, const std::string& caseDir) {
  std::string text = raw;
  ReplaceAll(text, "\r\n", "\n");
  const std::string marker = "<case>";
  ReplaceAll(text, NativePathToWin(caseDir), marker);
  ReplaceAll(text, caseDir, marker);
  // From each marker to the end of its word '\' becomes '/': <case>\a\p.3cf' turns into
  // <case>/a/p.3cf' and stops at the quote. Backslashes elsewhere are output to compare and stay.
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
    for (size_t i = at + marker.size(); i < text.size() && !std::strchr(" \t\n'\";,<>", text[i]); ++i)
      if (text[i] == '\\') text[i] = '/';
  }
  static const std::regex kHandle("window=[0-9]+");
  text = std::regex_replace(text, kHandle, "window=<handle>");
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

RunResults RunSession(const HostPrograms& programs, Host host, const Session& session, const std::string& caseDir) {
  // Files left by an earlier run would otherwise be read back as results of this one.
  fs::remove_all(caseDir);
  fs::create_directories(caseDir);
  fs::copy_file(programs.sampleProject, caseDir + "/sample.3cf");
  // The streams and the session sit beside the directory, which holds only what the host left.
  const std::string input = caseDir + ".in", output = caseDir + ".out", errors = caseDir + ".err";
  // The temporary stream closes at the end of this statement, so the whole input is on disk before
  // the shell opens it.
  std::ofstream(input, std::ios::binary) << SessionInput(host, session, caseDir);
  // The cd happens in the child shell, so parallel runs do not disturb each other's working
  // directory. A host still running after 120 seconds is terminated, and killed 5 seconds later if
  // that did not end it; timeout then answers 124 or 137 as the status.
  std::string command = "cd " + ShellQuoted(caseDir) + " && exec timeout -k 5 120 ";
  command += host == Host::kLinux ? ShellQuoted(programs.oruhost)
                                  : ShellQuoted(programs.wine) + " " + ShellQuoted(programs.windowsHost);
  for (const std::string& option : session.options) command += " " + ShellQuoted(option);
  command += " <" + ShellQuoted(input) + " >" + ShellQuoted(output) + " 2>" + ShellQuoted(errors);
  const int status = std::system(command.c_str());
  RunResults results;
  results["status"] = {WIFEXITED(status) ? std::to_string(WEXITSTATUS(status)) : "signal"};
  results["stdout"] = NormalisedLines(ReadAll(output), caseDir);
  results["stderr"] = NormalisedLines(ReadAll(errors), caseDir);
  // Only regular files count, so an empty directory on one host goes unnoticed. The copied
  // sample.3cf is among the results, which shows whether a host changed it.
  for (const auto& entry : fs::recursive_directory_iterator(caseDir)) {
    if (entry.is_regular_file())
      results["file " + fs::relative(entry.path(), caseDir).generic_string()] =
          NormalisedLines(ReadAll(entry.path()), caseDir);
  }
  return results;
}

void RunInParallel(size_t count, size_t workers, const std::function<void(size_t)>& job) {
  // The threads share this counter and each takes the next index, so a job runs once and a slow
  // one holds up only its own thread. With a count of 0 each thread ends at its first look.
  std::atomic<size_t> next{0};
  std::vector<std::thread> threads;
  for (size_t i = 0; i < std::max<size_t>(1, workers); ++i)
    threads.emplace_back([&] {
      for (size_t index; (index = next++) < count;) job(index);
    });
  for (std::thread& thread : threads) thread.join();
}

size_t UsableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // The affinity mask can be smaller than the machine; when it cannot be read, one processor is
  // assumed.
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return static_cast<size_t>(CPU_COUNT(&set));
}
