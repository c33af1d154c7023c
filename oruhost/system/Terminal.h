// A person typing the session at a terminal: whether standard input is one,
// and the lines read there with the system's line editing and history.
// Ctrl-C abandons the line being typed; pressed while the line's commands
// run, it drops the commands of the line still to come, not the session.
#pragma once

#include <memory>
#include <string>

bool StandardInputIsTerminal();

// What the person types to end the session there, as the banner names it.
extern const char kEndOfInputKeys[];

class TerminalInput {
public:
  explicit TerminalInput(const std::string& prompt);
  ~TerminalInput();
  TerminalInput(const TerminalInput&) = delete;
  TerminalInput& operator=(const TerminalInput&) = delete;

  enum class Read { kLine, kAbandoned, kEnd };
  // The next line, after the prompt (without its line end).
  Read ReadLine(std::string& line);
  // Whether Ctrl-C was pressed since the last line was read; the press is
  // taken, a second question answers false.
  bool TakeInterrupt();

private:
  struct State;  // the system's own
  std::unique_ptr<State> state_;
};
