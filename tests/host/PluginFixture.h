// Sessions of the real plug-in in build/bin, driven through oruhost's library.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "oruhost/cli/Session.h"
#include "windows.h"

inline std::string BinDir() {
  const char* dir = std::getenv("WISP_BIN_DIR");
  return dir ? dir : ".";
}

// A function the library exports, through the function type that stands for any (FARPROC's
// own type differs between systems).
template <class Fn>
Fn Export(HMODULE module, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

inline HostOptions BundleOptions() {
  HostOptions options;
  options.plugin = BinDir() + "/Wisp.dll";
  options.pluginDef = BinDir() + "/WispPlugin.xml";
  options.root = BinDir() + "/root";
  options.cfg = BinDir() + "/cfg";
  return options;
}

// The lines of `lines` that start with `prefix`.
inline std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
  return found;
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class PluginSession : public ::testing::Test {
protected:
  // The session's status must be `status`: success, or the plug-in's
  // failure where the session shows one.
  SessionResult Run(const std::string& text, int status = kSessionOk) {
    SessionResult result = RunSession(options, text);
    EXPECT_EQ(status, result.status) << Joined(result.errors) << Joined(result.lines);
    return result;
  }

  HostOptions options = BundleOptions();
  TempDir dir;
};
