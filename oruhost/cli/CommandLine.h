// The command line of oruhost: options, then a session file, -c with the
// session's text, a one-line job or the demo.
#pragma once

#include <string>
#include <vector>

#include "oruhost/cli/SessionParser.h"
#include "oruhost/host/HostOptions.h"

struct Invocation {
  enum class Source { kStandardInput, kFile, kText, kJob, kDemo, kUi, kHelp, kVersion };

  HostOptions options;
  Source source = Source::kStandardInput;
  std::string sessionFile;          // kFile
  std::string sessionText;          // kText
  std::vector<SessionCommand> job;  // kJob: the job's commands
  std::string demoDirectory;        // kDemo
  std::string uiProject;            // kUi: empty for a new project
  uint16_t uiPort = 0;              // kUi: 0 for a free one
};

// The words that may stand first among the operands: the jobs generate,
// check and demo, and help.
std::vector<std::string> JobNames();

// The host's language for a locale (the values of LC_ALL, LC_MESSAGES and
// LANG, the first one set wins): Japanese for "ja...", else English.
uint16_t LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The options' defaults for an executable in this directory: the plug-in
// and the bundle copied beside it, the language of the locale.
HostOptions DefaultOptions(const std::string& executableDir);

// Fills the invocation from the arguments (without the program name);
// false with a message for bad usage.
bool ParseCommandLine(const std::vector<std::string>& args, const std::string& executableDir, Invocation& invocation,
                      std::string& error);

// The text of --help.
std::string UsageText();

// What to add when the session file `file` cannot be read: the option or
// job it was likely meant to be ("version" is --version), else to check
// the path.
std::string SessionFileHint(const std::string& file);
