// A host session: commands run one after another against one host. The
// plug-in is started before the first command that drives it and finished
// at the end; the first session error stops the session.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "oruhost/Host.h"
#include "oruhost/SessionParser.h"

enum SessionStatus { kSessionOk = 0, kSessionError = 1, kUsageError = 2, kPluginFailure = 3 };

class Session {
public:
  Session(const HostOptions& options, LineSink out, LineSink errors);

  // Runs the commands; false after a session error (already reported).
  bool Run(const std::vector<SessionCommand>& commands);
  bool RunLine(const std::string& text, int line);
  // Finishes the plug-in when the session has not; the exit status.
  int End();

  // A progress line reported a failure, or a check failed.
  bool PluginReportedFailure() const;
  // A progress line reported a failure.
  bool GenerationFailed() const { return host_.ProgressFailed(); }

  struct CommandEntry;
  static const CommandEntry kCommands[];
  static const CommandEntry* FindCommand(const std::string& name);

private:
  bool RunCommand(const SessionCommand& command);
  void Fail(const std::string& message);

  void Start(const std::vector<std::string>& args);
  void Finish(const std::vector<std::string>& args);
  void Info(const std::vector<std::string>& args);
  void Answer(const std::vector<std::string>& args);
  void New(const std::vector<std::string>& args);
  void Open(const std::vector<std::string>& args);
  void Reload(const std::vector<std::string>& args);
  void Save(const std::vector<std::string>& args);
  void Generate(const std::vector<std::string>& args);
  void Check(const std::vector<std::string>& args);
  void Value(const std::vector<std::string>& args);
  void Forms(const std::vector<std::string>& args);
  void Show(const std::vector<std::string>& args);
  void Dump(const std::vector<std::string>& args);
  void Click(const std::vector<std::string>& args);
  void Type(const std::vector<std::string>& args);
  void Commit(const std::vector<std::string>& args);
  void Back(const std::vector<std::string>& args);
  void Kernel(const std::vector<std::string>& args);
  void Cpu(const std::vector<std::string>& args);

  Host host_;
  LineSink errors_;
  bool failed_ = false;
};

// One entry per command: its usage and what it does, in two columns.
std::vector<std::string> SessionCommandHelp();

struct SessionResult {
  int status;
  std::vector<std::string> lines;   // the output lines
  std::vector<std::string> errors;  // oruhost's own messages
};

// A whole session from a text; status kSessionOk or kSessionError.
SessionResult RunSession(const HostOptions& options, const std::string& text);
// A session read line by line, so it can be typed.
int RunSession(const HostOptions& options, std::istream& in, LineSink out, LineSink errors);
