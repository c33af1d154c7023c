// A host session: commands run one after another against one host. The
// plug-in is started before the first command that drives it and finished
// at the end. A session error stops the commands of its line; the caller
// decides whether the session reads on.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "oruhost/cli/SessionParser.h"
#include "oruhost/host/Host.h"

class TerminalInput;

enum SessionStatus { kSessionOk = 0, kSessionError = 1, kUsageError = 2, kPluginFailure = 3, kOutdatedFiles = 4 };

class Session {
public:
  Session(const HostOptions& options, LineSink out, LineSink errors);

  // Runs the commands up to the first session error (reported); false
  // when there was one.
  bool Run(const std::vector<SessionCommand>& commands);
  bool RunLine(const std::string& text, int line);
  // Finishes the plug-in when the session has not; the exit status: a
  // session error, else a failure the plug-in reported, else files a
  // generation check found out of date, else success.
  int End();

  // How often the plug-in reported a failure, and how many of them were
  // failed generation steps.
  int PluginFailures() const { return host_.PluginFailures(); }
  int ProgressFailures() const { return host_.ProgressFailures(); }
  // The host the commands drive, for a view of its state.
  Host& Driven() { return host_; }

  // Errors name a command by its place on the session's one line (as -c
  // gives it), not by its line.
  void PlaceCommandsOnOneLine(bool oneLine) { oneLine_ = oneLine; }
  // Asked before each command: true drops the rest of its line, as Ctrl-C
  // at a terminal does.
  void SetInterruptCheck(std::function<bool()> interrupted) { interrupted_ = std::move(interrupted); }

  struct CommandEntry;
  static const CommandEntry kCommands[];
  static const CommandEntry* FindCommand(const std::string& name);

private:
  // `where` names the command in its errors.
  bool RunCommand(const SessionCommand& command, const std::string& where);
  std::string Place(const SessionCommand& command, size_t onItsLine) const;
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
  void Set(const std::vector<std::string>& args);
  void Value(const std::vector<std::string>& args);
  void Forms(const std::vector<std::string>& args);
  void Show(const std::vector<std::string>& args);
  void Dump(const std::vector<std::string>& args);
  void Click(const std::vector<std::string>& args);
  void Type(const std::vector<std::string>& args);
  void Key(const std::vector<std::string>& args);
  void Picture(const std::vector<std::string>& args);
  void Spin(const std::vector<std::string>& args);
  void Commit(const std::vector<std::string>& args);
  void Back(const std::vector<std::string>& args);
  void Kernel(const std::vector<std::string>& args);
  void Cpu(const std::vector<std::string>& args);
  void Help(const std::vector<std::string>& args);

  Host host_;
  LineSink errors_;
  bool sessionError_ = false;
  bool oneLine_ = false;
  std::function<bool()> interrupted_;
};

// The commands' names.
std::vector<std::string> SessionCommandNames();
// One entry per command: its usage and what it does, in two columns.
std::vector<std::string> SessionCommandHelp();

struct SessionResult {
  int status;
  std::vector<std::string> lines;   // the output lines
  std::vector<std::string> errors;  // oruhost's own messages
};

// A whole session from a text, ended by its first session error.
SessionResult RunSession(const HostOptions& options, const std::string& text);
int RunSessionText(const HostOptions& options, const std::string& text, LineSink out, LineSink errors);
// A session read line by line, ended by its first session error. oneLine:
// the text is one line, whose commands the errors name by place.
int RunSession(const HostOptions& options, std::istream& in, LineSink out, LineSink errors, bool oneLine = false);
// A session typed at a terminal: a session error ends only its line, and the
// next one is read.
int RunTypedSession(const HostOptions& options, TerminalInput& terminal, LineSink out, LineSink errors);
