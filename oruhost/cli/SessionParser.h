// The session text: commands separated by line ends or ';', words by blanks,
// '#' at the start of a word comments out the rest of the line. A word may
// be quoted: "..." (with \" and \\) or '...' (taken as it is).
#pragma once

#include <string>
#include <vector>

struct SessionCommand {
  int line;                        // line of the session, from 1; 0 for a job's own
  std::vector<std::string> words;  // the command's name, then its arguments
  std::string text = "";           // as written, from its first word to its last
  int place = 1;                   // its place among the commands of its line, from 1
};

// The commands of one line; throws HostError for an unterminated quote.
std::vector<SessionCommand> ParseSessionLine(const std::string& text, int line);
