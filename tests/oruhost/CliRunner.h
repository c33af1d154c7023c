// Runs the built oruhost program and collects its exit status and streams.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"

struct CliRun {
  int status;       // exit status, -1 when it did not exit
  std::string out;
  std::string err;
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string ShellQuoted(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Standard input, output and error go through files in `dir`.
inline CliRun RunOruhost(const TempDir& dir, const std::vector<std::string>& args, const std::string& input = "") {
  std::string command = ShellQuoted(ORUHOST);
  for (const std::string& arg : args)
    command += " " + ShellQuoted(arg);
  command += " <" + ShellQuoted(dir.Write("stdin.txt", input)) + " >" + ShellQuoted(dir.Native("stdout.txt")) +
             " 2>" + ShellQuoted(dir.Native("stderr.txt"));
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(dir.Native("stdout.txt")),
          ReadAll(dir.Native("stderr.txt"))};
}
