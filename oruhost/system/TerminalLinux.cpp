// A terminal on standard input, with libedit's line editing and history.
#include "oruhost/system/Terminal.h"

#include <histedit.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>

bool StandardInputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

const char kEndOfInputKeys[] = "Ctrl-D";

namespace {

volatile sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

// While a line is read the press ends the read; while commands run, the
// system calls they make go on as if none came.
void CatchInterrupt(bool restartCalls, struct sigaction* previous = nullptr) {
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = restartCalls ? SA_RESTART : 0;
  sigaction(SIGINT, &action, previous);
}

std::string promptText;

char* Prompt(EditLine*) { return &promptText[0]; }

const int kHistorySize = 1000;

}  // namespace

struct TerminalInput::State {
  EditLine* editor;
  History* history;
  struct sigaction previousAction;
  std::string previousLocale;
};

TerminalInput::TerminalInput(const std::string& prompt) : state_(new State{}) {
  promptText = prompt;
  // The editor reads characters, not bytes: typed UTF-8 stays whole even
  // where the locale names no code set for it.
  state_->previousLocale = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  state_->history = history_init();
  HistEvent event;
  history(state_->history, &event, H_SETSIZE, kHistorySize);
  history(state_->history, &event, H_SETUNIQUE, 1);
  state_->editor = el_init("oruhost", stdin, stderr, stderr);
  el_set(state_->editor, EL_EDITOR, "emacs");
  el_set(state_->editor, EL_PROMPT, &Prompt);
  el_set(state_->editor, EL_HIST, history, state_->history);
  // The editor draws on standard error; into a file it only reads lines.
  if (!isatty(STDERR_FILENO)) el_set(state_->editor, EL_EDITMODE, 0);
  CatchInterrupt(true, &state_->previousAction);
}

TerminalInput::~TerminalInput() {
  el_end(state_->editor);
  history_end(state_->history);
  sigaction(SIGINT, &state_->previousAction, nullptr);
  std::setlocale(LC_CTYPE, state_->previousLocale.c_str());
}

TerminalInput::Read TerminalInput::ReadLine(std::string& line) {
  interrupted = 0;
  CatchInterrupt(false);
  int count = 0;
  const char* text = el_gets(state_->editor, &count);
  CatchInterrupt(true);
  if (interrupted) {
    interrupted = 0;
    std::fputs("\n", stderr);
    return Read::kAbandoned;
  }
  if (!text || count <= 0) return Read::kEnd;
  line.assign(text, static_cast<size_t>(count));
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  if (line.find_first_not_of(" \t") != std::string::npos) {
    HistEvent event;
    history(state_->history, &event, H_ENTER, line.c_str());
  }
  return Read::kLine;
}

bool TerminalInput::TakeInterrupt() {
  const bool pressed = interrupted != 0;
  interrupted = 0;
  return pressed;
}
