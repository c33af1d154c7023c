// The session's commands and their dispatch.
#include "oruhost/cli/Session.h"

#include <functional>
#include <istream>
#include <limits>
#include <sstream>

#include "oruhost/host/DecimalNumber.h"
#include "oruhost/host/HostError.h"
#include "oruhost/host/NearestName.h"
#include "oruhost/system/Terminal.h"

using Args = std::vector<std::string>;

// One row of the command table. RunCommand checks the number of arguments against the row before
// it calls run, so a handler may use its first minArgs arguments without testing for them; the
// ones after that it must test itself.
struct Session::CommandEntry {
  const char* name;
  const char* usage;
  const char* help;
  // Both limits are inclusive and count the words after the command's name.
  size_t minArgs;
  size_t maxArgs;
  bool drivesPlugin;  // starts the plug-in first when the session has not
  void (Session::*run)(const Args& args);
};

// No argument count can exceed this, so a row with it as maxArgs has no upper limit.
static constexpr size_t kMany = std::numeric_limits<size_t>::max();

// Lookup, the suggestions for a mistyped name and the help all read this table, and the help keeps
// its order. The rows with false can run before the plug-in starts: cpu and kernel can describe
// the project first, and finish does not start a plug-in just to end it.
const Session::CommandEntry Session::kCommands[] = {
    {"start", "start", "start the plug-in; the first command that needs it does this [TARNpStartPlugin]", 0, 0, false,
     &Session::Start},
    {"finish", "finish", "finish the plug-in; the end of the session does this [TARNpFinishPlugin]", 0, 0, false,
     &Session::Finish},
    {"info", "info", "show the plug-in's API version, name, version texts, icon and bitmap [entries 0-5]", 0, 0, true,
     &Session::Info},
    {"new", "new [PROJECT]",
     "begin a new project, with the target and kernel objects of PROJECT when given "
     "[NewProject]",
     0, 1, true, &Session::New},
    {"open", "open PROJECT",
     "open a project file: its target, its kernel objects and the plug-in's settings "
     "[OpenProject]",
     1, 1, true, &Session::Open},
    {"reload", "reload", "read the plug-in's definition again and create its form anew [ReloadProject]", 0, 0, true,
     &Session::Reload},
    {"save", "save PATH",
     "save the project to PATH (.3cf); an .xml PATH exports the plug-in's settings with "
     "their style sheet [SaveProject]",
     1, 1, true, &Session::Save},
    {"generate", "generate [--check] OUTDIR [COMPILER]",
     "generate the middleware's sources into OUTDIR (and a "
     "core's directory) for COMPILER; e2studio picks the library for the target's FPU; --check generates "
     "elsewhere and lists the files of OUTDIR that differ, writing nothing [GenerateSources]",
     1, 3, true, &Session::Generate},
    {"check", "check", "check that the kernel objects suit the middleware [CheckSettings]", 0, 0, true,
     &Session::Check},
    {"set", "set KEY=VALUE...",
     "change settings by their parameter names through the form (e.g. "
     "CFG_WISP_MTU=185, CFG_WISP_USE=true): shows it, types each value or clicks the switch, commits",
     1, kMany, true, &Session::Set},
    {"value", "value KEY [int|text] [INDEX]",
     "ask the plug-in for one of its settings, e.g. CFG_WISP_MTU "
     "[command 32780]",
     1, 3, true, &Session::Value},
    {"forms", "forms", "list the plug-in's settings forms [commands 33026, 33027]", 0, 0, true, &Session::Forms},
    {"show", "show N", "show settings form N (from 0) in the host's frame [command 33028]", 1, 1, true, &Session::Show},
    {"dump", "dump", "list the shown form's windows: ID, class, text and state", 0, 0, true, &Session::Dump},
    {"click", "click ID", "click control ID of the shown form as a user would (the use switch is 1004)", 1, 1, true,
     &Session::Click},
    {"type", "type ID TEXT", "type TEXT into box ID of the shown form, then leave the box (the MTU box is 1009)", 2, 2,
     true, &Session::Type},
    {"picture", "picture FILE", "draw the shown form as it looks on screen into FILE (SVG; PNG on Windows)", 1, 1, true,
     &Session::Picture},
    {"key", "key NAME...", "press keys on the focused control: tab, shift+tab, up, down, space, enter, ...", 1, kMany,
     true, &Session::Key},
    {"spin", "spin ID up|down [N]", "click the up or down arrow of up-down ID N times (default 1)", 2, 3, true,
     &Session::Spin},
    {"commit", "commit", "take the shown form's values into the plug-in's settings [command 33031]", 0, 0, true,
     &Session::Commit},
    {"back", "back", "leave the form for the host's own view [command 33040]", 0, 0, true, &Session::Back},
    {"answer", "answer yes|no|ok", "the answer to the next message box (the others get --answer)", 1, 1, false,
     &Session::Answer},
    {"kernel", "kernel | kernel set OBJECT-ID KEY VALUE",
     "list the project's kernel objects with the keys "
     "'kernel set' takes, or change one value as the host's kernel settings would",
     0, 4, false, &Session::Kernel},
    {"cpu", "cpu id N | cpu cores ID:NAME:DIR ... | cpu fpu 0|1|none",
     "describe the target: its CPU id, its "
     "cores, whether it has an FPU",
     1, kMany, false, &Session::Cpu},
    {"help", "help", "list the commands", 0, 0, false, &Session::Help},
};

// Compares the whole name, case included. The result points into the static table and stays valid;
// it is null for an unknown name.
const Session::CommandEntry* Session::FindCommand(const std::string& name) {
  for (const CommandEntry& entry : kCommands) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

// The two sinks part here: the host gets the one for its output, the session keeps the one for
// errors.
Session::Session(const HostOptions& options, LineSink out, LineSink errors)
    : host_(options, std::move(out)), errors_(std::move(errors)) {}

// The flag outlasts the command: End returns kSessionError even when later commands succeed. A
// message sent straight to errors_, such as a refused save, leaves the flag alone.
void Session::Fail(const std::string& message) {
  errors_("oruhost: " + message);
  sessionError_ = true;
}

// Where the command stands in the session, for its errors: by its line, or
// in a session of one line by its place there. A job's own commands have none.
std::string Session::Place(const SessionCommand& command, size_t onItsLine) const {
  if (command.line <= 0) return "";
  const std::string text = " '" + command.text + "')";
  const std::string place = "command " + std::to_string(command.place);
  if (oneLine_) return " (" + place + text;
  return " (line " + std::to_string(command.line) + (onItsLine > 1 ? ", " + place : "") + text;
}

// Stops at the first command that fails; the ones after it are not run. The number of commands
// passed in tells Place whether a line number alone is enough.
bool Session::Run(const std::vector<SessionCommand>& commands) {
  for (const SessionCommand& command : commands) {
    // Asked between commands, so a running command is completed first. The check is optional,
    // hence the test for an empty function. An interrupt does not go through Fail and so leaves
    // the exit status as it was.
    if (interrupted_ && interrupted_()) {
      errors_("oruhost: interrupted; the rest of the line is dropped");
      return false;
    }
    if (!RunCommand(command, Place(command, commands.size()))) return false;
  }
  return true;
}

// The whole line is parsed before its first command runs, so a line with a parse error has no
// effect. The catch is for the parser; errors of the commands themselves are handled in
// RunCommand.
bool Session::RunLine(const std::string& text, int line) {
  try {
    return Run(ParseSessionLine(text, line));
  } catch (const HostError& error) {
    Fail(error.what());
    return false;
  }
}

bool Session::RunCommand(const SessionCommand& command, const std::string& where) {
  // A command must have at least one word, as front() of an empty list is undefined.
  const std::string& name = command.words.front();
  const CommandEntry* entry = FindCommand(name);
  if (!entry) {
    Fail("unknown command '" + name + "'" + where +
         DidYouMean(name, SessionCommandNames(), "'help' lists the commands"));
    return false;
  }
  const Args args(command.words.begin() + 1, command.words.end());
  if (args.size() < entry->minArgs || args.size() > entry->maxArgs) {
    Fail("wrong number of arguments to '" + name + "'" + where + "; usage: " + entry->usage);
    return false;
  }
  // Starting the plug-in is inside the try as well, so a failed start is reported with the place
  // of the command that needed it.
  try {
    // A finished plug-in is not started again: Start refuses.
    if (entry->drivesPlugin && (!host_.IsStarted() || host_.IsFinished())) host_.Start();
    (this->*entry->run)(args);
    return true;
  } catch (const HostError& error) {
    Fail(error.what() + where);
  } catch (const std::exception& error) {
    // Other exceptions are marked as internal errors to set them apart from the messages meant for
    // the user. Both kinds fail the command instead of leaving the session without its End.
    Fail(std::string("internal error: ") + error.what() + where);
  }
  return false;
}

// Finish comes before the counters are read, so that failures it adds still reach the status. It
// is called even after a finish command and so must bear a second call. When several results
// apply, a session error wins over a plug-in failure, and that over outdated files.
int Session::End() {
  host_.Finish();
  if (sessionError_) return kSessionError;
  if (host_.PluginFailures() > 0) return kPluginFailure;
  return host_.OutdatedFiles() > 0 ? kOutdatedFiles : kSessionOk;
}

void Session::Start(const Args&) { host_.Start(); }

void Session::Finish(const Args&) { host_.Finish(); }

void Session::Info(const Args&) { host_.Info(); }

void Session::Answer(const Args& args) {
  if (args[0] == "yes")
    host_.SetNextAnswer(BoxWish::kYes);
  else if (args[0] == "no")
    host_.SetNextAnswer(BoxWish::kNo);
  else if (args[0] == "ok")
    host_.SetNextAnswer(BoxWish::kOk);
  else
    throw HostError("'answer' takes yes, no or ok, not '" + args[0] + "'");
}

// A null pointer tells the host that no project was given to take the target and kernel objects
// from.
void Session::New(const Args& args) { host_.NewProject(args.empty() ? nullptr : &args[0]); }

void Session::Open(const Args& args) { host_.OpenProject(args[0]); }

void Session::Reload(const Args&) { host_.ReloadProject(); }

// A refused save is the plug-in's failure: the session goes on. Saving,
// generating, checking and leaving the form take what the form shows.
void Session::Save(const Args& args) {
  host_.CommitShownForm();
  std::string refusal;
  if (!host_.SaveProject(args[0], refusal)) errors_("oruhost: " + refusal);
}

void Session::Generate(const Args& args) {
  host_.CommitShownForm();
  const bool check = args[0] == "--check";
  // The index of OUTDIR: 1 behind --check, else 0. The option is recognised only as the first
  // argument.
  const size_t directory = check ? 1 : 0;
  // The table's limits of 1 to 3 cannot tell the two forms apart. "--check" alone has size 1,
  // equal to the index, and "out e2studio x" has size 3, above 0 + 2; both are refused here.
  if (args.size() == directory || args.size() > directory + 2)
    throw HostError("usage: generate [--check] OUTDIR [COMPILER]");
  // An empty compiler stands for none given.
  const std::string compiler = args.size() > directory + 1 ? args[directory + 1] : "";
  if (check)
    host_.CheckGeneratedSources(args[directory], compiler);
  else
    host_.GenerateSources(args[directory], compiler);
}

void Session::Check(const Args&) {
  host_.CommitShownForm();
  host_.CheckSettings();
}

void Session::Set(const Args& args) {
  // All arguments are split before the host gets any of them, so a malformed last one leaves the
  // settings unchanged.
  std::vector<std::pair<std::string, std::string>> settings;
  for (const std::string& arg : args) {
    // The first '=' ends the key, so a value may hold more of them: "A=b=c" gives the key "A" and
    // the value "b=c". "A=" gives an empty value, while "=5" has no key and is refused.
    const size_t equals = arg.find('=');
    if (equals == std::string::npos || equals == 0)
      throw HostError("'set' takes KEY=VALUE, e.g. CFG_WISP_MTU=185, not '" + arg + "'");
    settings.emplace_back(arg.substr(0, equals), arg.substr(equals + 1));
  }
  host_.SetValues(settings);
}

void Session::Value(const Args& args) {
  // The type is an integer unless "text" is given. As arguments go by position, an INDEX needs the
  // type before it: "value KEY int 2".
  int32_t type = kParamInteger;
  if (args.size() > 1 && args[1] == "text")
    type = kParamText;
  else if (args.size() > 1 && args[1] != "int")
    throw HostError("'value' takes int or text as its type, not '" + args[1] + "'");
  int32_t index = 0;
  if (args.size() > 2 && !ParseInt32(args[2], index))
    throw HostError("'value' takes a decimal INDEX, not '" + args[2] + "'");
  host_.GetValue(args[0], type, index);
}

// Checks only that the text is a number, not that the shown form has such a control. The command's
// name is used just for the message.
static int ParseControlId(const std::string& text, const char* command) {
  int32_t id = 0;
  if (!ParseInt32(text, id))
    throw HostError(std::string("'") + command + "' takes a decimal control ID, not '" + text + "'");
  return id;
}

void Session::Forms(const Args&) { host_.ListForms(); }

void Session::Show(const Args& args) {
  uint32_t index = 0;
  if (!ParseUint32(args[0], index))
    throw HostError("'show' takes a form number from 0 ('forms' lists them), not '" + args[0] + "'");
  host_.ShowForm(index);
}

void Session::Dump(const Args&) { host_.DumpForm(); }

void Session::Click(const Args& args) { host_.ClickControl(ParseControlId(args[0], "click")); }

void Session::Type(const Args& args) { host_.TypeText(ParseControlId(args[0], "type"), args[1]); }

void Session::Picture(const Args& args) { host_.PictureForm(args[0]); }

void Session::Key(const Args& args) {
  // Keys are pressed one at a time; when one throws, those before it have already taken effect.
  for (const std::string& name : args) host_.PressKey(name);
}

void Session::Spin(const Args& args) {
  const int id = ParseControlId(args[0], "spin");
  if (args[1] != "up" && args[1] != "down") throw HostError("'spin' takes up or down, not '" + args[1] + "'");
  uint32_t count = 1;
  // Without a third argument the count stays 1. The parse comes first, so the range is tested only
  // on a number that was read, and the upper limit also keeps the cast to int below exact.
  if (args.size() > 2 && (!ParseUint32(args[2], count) || count == 0 || count > 10000))
    throw HostError("'spin' takes a number of clicks from 1 to 10000, not '" + args[2] + "'");
  host_.Spin(id, args[1] == "up", static_cast<int>(count));
}

void Session::Commit(const Args&) { host_.CommitForm(); }

void Session::Back(const Args&) {
  // Must come before StepBack, which leaves the form whose values are to be kept.
  host_.CommitShownForm();
  host_.StepBack();
}

void Session::Kernel(const Args& args) {
  if (args.empty()) {
    host_.ListKernelObjects();
    return;
  }
  // The table allows 0 to 4 arguments, but only none or exactly four make sense, so one to three
  // are refused here.
  if (args[0] != "set" || args.size() != 4) throw HostError("usage: kernel | kernel set OBJECT-ID KEY VALUE");
  // Points at the object in the host's own state, so Set below changes the project directly,
  // without the plug-in being started.
  KernelObject* object = host_.State().kernel.Find(args[1]);
  if (!object) throw HostError("the project has no kernel object '" + args[1] + "'; 'kernel' lists them");
  object->Set(args[2], args[3]);
}

static CoreDescription ParseCore(const std::string& text) {
  const size_t first = text.find(':');
  // Without a first colon, first + 1 would wrap round to 0 and search from the start again, so
  // npos is passed on instead.
  const size_t second = first == std::string::npos ? first : text.find(':', first + 1);
  CoreDescription core = {0, "", ""};
  if (second == std::string::npos || !ParseInt32(text.substr(0, first), core.id))
    throw HostError("a core is ID:NAME:DIR with a decimal ID, e.g. 0:CM33:core0, not '" + text + "'");
  // For "0:CM33:core0" the colons are at 1 and 6, so the name has 6 - 1 - 1 = 4 characters. The
  // directory is all the rest, further colons included.
  core.name = text.substr(first + 1, second - first - 1);
  core.directory = text.substr(second + 1);
  return core;
}

void Session::Cpu(const Args& args) {
  // A reference to the host's state: what is assigned below holds for the commands that follow.
  Target& target = host_.State().target;
  const std::string usage = "usage: cpu id N | cpu cores ID:NAME:DIR ... | cpu fpu 0|1|none";
  if (args[0] == "id") {
    if (args.size() != 2 || !ParseInt32(args[1], target.cpuId))
      throw HostError("'cpu id' takes one decimal number; " + usage);
  } else if (args[0] == "cores") {
    // Gathered aside and assigned only when all are parsed and their ids differ, so a bad core
    // leaves the earlier list in place. "cpu cores" with no core empties the list.
    std::vector<CoreDescription> cores;
    for (size_t i = 1; i < args.size(); ++i) {
      cores.push_back(ParseCore(args[i]));
      // Compares the new core with those before it; j + 1 keeps it from being compared with
      // itself.
      for (size_t j = 0; j + 1 < cores.size(); ++j) {
        if (cores[j].id == cores.back().id)
          throw HostError("core id " + std::to_string(cores[j].id) + " is given twice");
      }
    }
    target.cores = cores;
  } else if (args[0] == "fpu" && args.size() == 2 && (args[1] == "0" || args[1] == "1" || args[1] == "none")) {
    // The condition above lets only three words through, so the last case here is "none".
    target.fpu = args[1] == "1" ? FpuState::kPresent : args[1] == "0" ? FpuState::kAbsent : FpuState::kNotAnswered;
  } else {
    throw HostError(usage);
  }
}

void Session::Help(const Args&) {
  // Help goes to the error sink, which keeps it out of the host's output.
  for (const std::string& line : SessionCommandHelp()) errors_("  " + line);
}

std::vector<std::string> SessionCommandNames() {
  std::vector<std::string> names;
  for (const Session::CommandEntry& entry : Session::kCommands) names.push_back(entry.name);
  return names;
}

std::vector<std::string> SessionCommandHelp() {
  const size_t column = 30;
  const size_t width = 78;
  std::vector<std::string> help;
  for (const Session::CommandEntry& entry : Session::kCommands) {
    // The usage, then the words of the help wrapped in the second column; a
    // usage too long for its column puts the help on the next line.
    std::string line = entry.usage;
    // A usage of exactly 30 characters moves too, as it would leave no blank before the help; one
    // of 29 leaves a single blank.
    if (line.size() >= column) {
      help.push_back(line);
      line.clear();
    }
    std::istringstream words(entry.help);
    for (std::string word; words >> word;) {
      // The first test holds back the break until the line has reached the help column, so a word
      // too long for the width still gets a line instead of breaking for ever.
      if (line.size() >= column && line.size() + 1 + word.size() > width) {
        help.push_back(line);
        line.clear();
      }
      // Pads a usage or a fresh line up to column 30, so "check" gets 25 blanks. From the next
      // word on the line is longer than that and one blank is added.
      line += line.size() < column ? std::string(column - line.size(), ' ') : " ";
      line += word;
    }
    help.push_back(line);
  }
  return help;
}

SessionResult RunSession(const HostOptions& options, const std::string& text) {
  SessionResult result = {kSessionOk, {}, {}};
  // The sinks hold references to the local result; that works because the session has ended when
  // this call returns.
  result.status = RunSessionText(
      options, text, [&](const std::string& line) { result.lines.push_back(line); },
      [&](const std::string& error) { result.errors.push_back(error); });
  return result;
}

int RunSessionText(const HostOptions& options, const std::string& text, LineSink out, LineSink errors) {
  // A last line end makes no second line.
  const size_t lineEnd = text.find('\n');
  // "check\n" is one line: its line end is at 5 and the size is 6. "check\ndump" is not. A text
  // without a line end counts as one line, even when empty.
  const bool oneLine = lineEnd == std::string::npos || lineEnd + 1 == text.size();
  std::istringstream in(text);
  return RunSession(options, in, std::move(out), std::move(errors), oneLine);
}

int RunSession(const HostOptions& options, std::istream& in, LineSink out, LineSink errors, bool oneLine) {
  Session session(options, std::move(out), std::move(errors));
  // Set before the first line runs, since Place reads it for each command.
  session.PlaceCommandsOnOneLine(oneLine);
  std::string text;
  // The condition does all the work: it reads a line, runs it and stops at the end of input or the
  // first line that fails. End follows either way, so the plug-in is finished after an error too.
  for (int line = 1; std::getline(in, text) && session.RunLine(text, line); ++line) {
  }
  return session.End();
}

// An abandoned line is no line of the session.
int RunTypedSession(const HostOptions& options, TerminalInput& terminal, LineSink out, LineSink errors) {
  Session session(options, std::move(out), std::move(errors));
  // Lets Run drop the rest of a typed line. The terminal is held by reference; it belongs to the
  // caller and outlives the session.
  session.SetInterruptCheck([&terminal] { return terminal.TakeInterrupt(); });
  std::string text;
  for (int line = 1;;) {
    const TerminalInput::Read read = terminal.ReadLine(text);
    if (read == TerminalInput::Read::kEnd) break;
    // The result is ignored on purpose of the loop: after a failed line the user can type the next
    // one, though the session still ends with the status of a session error.
    if (read == TerminalInput::Read::kLine) session.RunLine(text, line++);
  }
  return session.End();
}
