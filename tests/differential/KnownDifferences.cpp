// Reading the list of known differences and comparing runs through it.
#include "KnownDifferences.h"

#include <sstream>

namespace {

// The end also loses '\r', so a list with CRLF line ends reads the same. For a line of only '\r',
// first is 0 and last is npos, so the length wraps to 0 and the line counts as blank.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  const size_t last = text.find_last_not_of(" \t\r");
  return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The block's difference, or an error.
std::string Finish(const std::vector<std::pair<std::string, std::string>>& fields,
                   std::vector<KnownDifference>& differences) {
  KnownDifference difference;
  bool hasIn = false, hasLine = false, hasWith = false;
  try {
    // Several reason lines are joined with a space; for name, in and with, the last line given
    // wins.
    for (const auto& field : fields) {
      if (field.first == "name")
        difference.name = field.second;
      else if (field.first == "reason")
        difference.reason += (difference.reason.empty() ? "" : " ") + field.second;
      else if (field.first == "in")
        hasIn = true, difference.where = std::regex(field.second);
      else if (field.first == "replace")
        hasLine = true, difference.line = std::regex(field.second);
      else if (field.first == "drop")
        hasLine = difference.drop = true, difference.line = std::regex(field.second);
      else if (field.first == "with")
        hasWith = true, difference.with = field.second;
      else
        return "unknown key '" + field.first + "'";
    }
  } catch (const std::regex_error& error) {
    // The name is in the message only when its line comes before the bad pattern.
    return "a bad pattern in '" + difference.name + "': " + error.what();
  }
  // hasWith == drop catches both wrong pairs: replace without with (false, false) and drop with
  // with (true, true). An empty with is allowed, as the key alone sets hasWith.
  if (difference.name.empty() || difference.reason.empty() || !hasIn || !hasLine || hasWith == difference.drop)
    return "'" + difference.name + "' needs a name, a reason, in, and replace with with, or drop";
  differences.push_back(difference);
  return "";
}

// The first line where two texts differ, both sides shown.
std::string FirstDifference(const std::vector<std::string>& linux, const std::vector<std::string>& windows) {
  size_t line = 0;
  while (line < linux.size() && line < windows.size() && linux[line] == windows[line]) ++line;
  auto at = [line](const std::vector<std::string>& lines) {
    return line < lines.size() ? "'" + lines[line] + "'" : std::string("(no more lines)");
  };
  return "line " + std::to_string(line + 1) + ": Linux " + at(linux) + ", Windows " + at(windows);
}

}  // namespace

std::vector<KnownDifference> ParseKnownDifferences(const std::string& text, std::string& error) {
  std::vector<KnownDifference> differences;
  std::vector<std::pair<std::string, std::string>> fields;
  // The added blank lines end the last block, so it is finished in the loop like the others.
  std::istringstream in(text + "\n\n");
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    line = Trimmed(line);
    // Comments are skipped before the test for a blank line, so one inside a block does not end
    // it.
    if (!line.empty() && line[0] == '#') continue;
    if (line.empty()) {
      // Further blank lines find no fields and do nothing. One bad block empties the whole answer,
      // so no caller works with half a list.
      if (!fields.empty() && !(error = Finish(fields, differences)).empty()) {
        error = "known differences, the block before line " + std::to_string(number) + ": " + error;
        return {};
      }
      fields.clear();
      continue;
    }
    // The first '=' splits the line, so a pattern may hold more of them: 'replace = window=[0-9]+'
    // has the value 'window=[0-9]+'.
    const size_t equals = line.find('=');
    if (equals == std::string::npos) {
      error = "known differences, line " + std::to_string(number) + ": 'key = value' expected";
      return {};
    }
    fields.emplace_back(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
  }
  return differences;
}

RunResults Rewritten(const RunResults& results, const std::vector<KnownDifference>& differences) {
  RunResults rewritten;
  for (const auto& [where, lines] : results) {
    // The entry is made before its lines are read, so an empty file stays a result and still shows
    // when only one host wrote it.
    std::vector<std::string>& out = rewritten[where];
    for (const std::string& line : lines) {
      std::string text = line;
      bool dropped = false;
      for (const KnownDifference& difference : differences) {
        // The pattern for the place must match its whole name, the one for the line any part of
        // it. Differences apply in list order, each to the text the ones before it left.
        if (!std::regex_match(where, difference.where) || !std::regex_search(text, difference.line)) continue;
        if (difference.drop) {
          dropped = true;
          break;
        }
        text = std::regex_replace(text, difference.line, difference.with);
      }
      if (!dropped) out.push_back(text);
    }
    // A result whose every line is left out is left out itself (a file only one host writes).
    if (out.empty() && !lines.empty()) rewritten.erase(where);
  }
  return rewritten;
}

std::vector<std::string> Differences(const RunResults& linux, const RunResults& windows) {
  std::vector<std::string> differences;
  // A result gives at most one entry, for its first differing line, and the map's order keeps the
  // report the same from run to run.
  for (const auto& [where, lines] : linux) {
    const auto other = windows.find(where);
    if (other == windows.end())
      differences.push_back(where + ": only on Linux");
    else if (other->second != lines)
      differences.push_back(where + ": " + FirstDifference(lines, other->second));
  }
  for (const auto& entry : windows) {
    if (!linux.count(entry.first)) differences.push_back(entry.first + ": only on Windows");
  }
  return differences;
}

Comparison Compare(const RunResults& linux, const RunResults& windows, const std::vector<KnownDifference>& listed) {
  Comparison comparison;
  // Runs that agree as they are need no list, so no entry is counted as needed for them.
  if (Differences(linux, windows).empty()) return comparison;
  comparison.unlisted = Differences(Rewritten(linux, listed), Rewritten(windows, listed));
  if (!comparison.unlisted.empty()) return comparison;
  // Each entry is left out in turn, and it is needed if the runs then differ. Of two entries that
  // explain the same difference, neither counts as needed, as the other still covers it.
  for (size_t i = 0; i < listed.size(); ++i) {
    std::vector<KnownDifference> others = listed;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
    if (!Differences(Rewritten(linux, others), Rewritten(windows, others)).empty())
      comparison.needed.insert(listed[i].name);
  }
  return comparison;
}
