// Random valid sessions of oruhost's commands, the same for a seed on every
// machine: the differential test feeds each one to both hosts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One command as the session's words; a word "@NAME" is the path NAME inside
// the case's own directory, written in each host's path form.
using SessionCommand = std::vector<std::string>;

struct Session {
  std::vector<std::string> options;  // the host's command-line options
  std::vector<SessionCommand> commands;
};

// The session of a seed: 5 to 30 commands drawn from the host's session
// commands, with arguments a user could give (the shown form's control ids,
// values in and around their ranges, the project's kernel objects).
Session GenerateSession(uint64_t seed);

// The session as text (one command a line, paths still "@NAME"), as the
// test prints it and as a regression case keeps it.
std::string SessionText(const Session& session);
