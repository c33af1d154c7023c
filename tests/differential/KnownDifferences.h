// The differences between the two hosts that are known, each with its
// reason: a rewriting of the lines of both runs after which they agree.
#pragma once

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "HostRun.h"

struct KnownDifference {
  std::string name;
  std::string reason;
  std::regex where;   // the results it applies to: "stdout", "file p1.3cf", ...
  std::regex line;    // the lines it rewrites
  bool drop = false;  // the lines are left out ...
  std::string with;   // ... or replaced by this (with $1, ...)
};

// The list in the file's text: blocks of "key = value" lines (name, reason,
// in, replace with with, or drop), one block per difference, separated by
// blank lines; '#' starts a comment line. Empty with an error for a bad list.
std::vector<KnownDifference> ParseKnownDifferences(const std::string& text, std::string& error);

// The results with the differences applied to their lines.
RunResults Rewritten(const RunResults& results, const std::vector<KnownDifference>& differences);

// Where the two runs differ, each with its first differing lines; empty
// when they agree.
std::vector<std::string> Differences(const RunResults& linux, const RunResults& windows);

// How two runs compare through a list.
struct Comparison {
  std::vector<std::string> unlisted;  // differences the list does not explain
  std::set<std::string> needed;       // the listed differences without which they would differ
};

Comparison Compare(const RunResults& linux, const RunResults& windows, const std::vector<KnownDifference>& listed);
