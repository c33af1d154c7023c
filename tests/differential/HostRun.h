// One session run by one host in a directory of its own, and what it left:
// exit status, both streams and every file of the directory, normalised
// only in path forms, window handles and line ends.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SessionGenerator.h"

enum class Host { kLinux, kWindows };

const char* HostName(Host host);

// A run's results by where they were seen ("status", "stdout", "stderr",
// "file NAME" with NAME relative to the case's directory), each as lines.
using RunResults = std::map<std::string, std::vector<std::string>>;

// The text of a run with the case directory's forms (POSIX and Z:\) as
// "<case>" and the rest of such a path with '/', window handles as
// "window=<handle>", CRLF as LF; then split into lines.
std::vector<std::string> NormalisedLines(const std::string& text, const std::string& caseDir);

// Where the hosts are and how they run.
struct HostPrograms {
  std::string oruhost;      // the Linux host
  std::string windowsHost;  // oruhost.exe, run with wine
  std::string wine;
  std::string sampleProject;  // copied into each case's directory as sample.3cf
};

// Runs session in caseDir (made anew) with the host, its standard input the
// session's text with its paths in the host's form.
RunResults RunSession(const HostPrograms& programs, Host host, const Session& session, const std::string& caseDir);

// Runs jobs 0..count-1 on `workers` threads.
void RunInParallel(size_t count, size_t workers, const std::function<void(size_t)>& job);

// The processors this process may run on.
size_t UsableProcessors();
