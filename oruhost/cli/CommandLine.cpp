// Command-line parsing.
#include "oruhost/cli/CommandLine.h"

#include <cstdlib>
#include <filesystem>

#include "oruhost/cli/Session.h"
#include "oruhost/host/DecimalNumber.h"
#include "oruhost/host/NearestName.h"

namespace {

// Turns the command line into an Invocation that says what to run: a session from standard input,
// a text or a file, a job, the demo, the web form, the help or the version. ParseCommandLine fills
// in defaults, then takes options up to the first word that is not one; the words from there on go
// to ParseOperands, which picks the parser for the job. The parsers share one contract: false
// means that error holds the message, and the invocation may then be half filled. Nothing is run
// here, and a session or project file is not opened or checked.
const char kHint[] = "; try 'oruhost --help'";

// One row per spelling, so a short form such as -q has a row of its own that repeats what --quiet
// does.
struct OptionEntry {
  const char* name;
  bool takesValue;
  // A pointer to member lets the parsing loop set any of the switches with one statement.
  bool HostOptions::*flag;    // set by an option without a value, or null
  // Looked at for kHelp and kVersion; kStandardInput here means that the option does not choose
  // what runs.
  Invocation::Source source;  // what the option runs instead of a session, or kStandardInput
};

// FindOption, the suggestions for unknown options and SessionFileHint all read this table. A new
// option that takes a value also needs a branch in TakeValue, where names without one are treated
// as -c.
const OptionEntry kOptions[] = {
    {"--plugin", true, nullptr, Invocation::Source::kStandardInput},
    {"--plugin-def", true, nullptr, Invocation::Source::kStandardInput},
    {"--root", true, nullptr, Invocation::Source::kStandardInput},
    {"--cfg", true, nullptr, Invocation::Source::kStandardInput},
    {"--lang", true, nullptr, Invocation::Source::kStandardInput},
    {"--answer", true, nullptr, Invocation::Source::kStandardInput},
    {"-c", true, nullptr, Invocation::Source::kStandardInput},
    {"--raw", false, &HostOptions::raw, Invocation::Source::kStandardInput},
    {"--trace", false, &HostOptions::trace, Invocation::Source::kStandardInput},
    {"--console", false, &HostOptions::console, Invocation::Source::kStandardInput},
    {"--quiet", false, &HostOptions::quiet, Invocation::Source::kStandardInput},
    {"-q", false, &HostOptions::quiet, Invocation::Source::kStandardInput},
    {"--help", false, nullptr, Invocation::Source::kHelp},
    {"-h", false, nullptr, Invocation::Source::kHelp},
    {"--version", false, nullptr, Invocation::Source::kVersion},
    {"-V", false, nullptr, Invocation::Source::kVersion},
};

// Matches whole names, so a shortened option is not found and gives null.
const OptionEntry* FindOption(const std::string& name) {
  for (const OptionEntry& option : kOptions) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

std::vector<std::string> OptionNames() {
  std::vector<std::string> names;
  for (const OptionEntry& option : kOptions) names.push_back(option.name);
  return names;
}

// The value of an option that takes one.
bool TakeValue(const std::string& name, const std::string& value, Invocation& invocation, std::string& error) {
  // Repeating an option other than -c replaces its earlier value, so the last one counts.
  HostOptions& options = invocation.options;
  if (name == "--plugin") {
    options.plugin = value;
  } else if (name == "--plugin-def") {
    options.pluginDef = value;
  } else if (name == "--root") {
    options.root = value;
  } else if (name == "--cfg") {
    options.cfg = value;
  } else if (name == "--lang") {
    // The range leaves out 0 and keeps the value within 16 bits; a refused text ends the parse
    // with an error.
    if (!ParseDecimalAs(value, 1, 0xFFFF, options.language)) {
      error = "--lang takes a language id from 1 to 65535 (1041 Japanese, 1033 English), not '" + value + "'" + kHint;
      return false;
    }
  } else if (name == "--answer") {
    if (value != "yes" && value != "no") {
      error = "--answer takes yes or no, not '" + value + "'";
      return false;
    }
    options.answerYes = value == "yes";
  } else {
    // What is left is -c. The source doubles as the mark that one was already given, since kText
    // is set nowhere else in this parser.
    if (invocation.source == Invocation::Source::kText) {
      error = "-c may be given once; put all the commands in one -c, separated by ';'" + std::string(kHint);
      return false;
    }
    invocation.source = Invocation::Source::kText;
    invocation.sessionText = value;
  }
  return true;
}

// The words that ParseOperands treats as jobs. Both help and ui are handled there by name and are
// not among them.
bool IsJob(const std::string& word) { return word == "generate" || word == "check" || word == "set" || word == "demo"; }

// A job's commands, as the same session would write them: open PROJECT,
// then the job's own command with the words after PROJECT.
std::vector<SessionCommand> JobCommands(const std::vector<std::string>& words) {
  // Reads words[1] without a check of its own, so ParseJob must have counted the words before this
  // is called.
  const bool check = words[0] == "generate" && words[1] == "--check";
  // The index of PROJECT, one further when --check stands before it.
  const size_t project = check ? 2 : 1;
  // Copies what precedes PROJECT and then what follows it: generate --check p out becomes the two
  // commands "open p" and "generate --check out".
  std::vector<std::string> command(words.begin(), words.begin() + project);
  command.insert(command.end(), words.begin() + project + 1, words.end());
  std::vector<SessionCommand> job = {{0, {"open", words[project]}}, {0, command}};
  // A set would otherwise change the open project and leave its file as it was, so it saves to the
  // same path it opened.
  if (words[0] == "set") job.push_back({0, {"save", words[project]}});
  return job;
}

bool ParseJob(const std::vector<std::string>& words, Invocation& invocation, std::string& error) {
  const std::string& job = words[0];
  // Here the size is tested first, since generate may stand alone.
  const bool check = job == "generate" && words.size() > 1 && words[1] == "--check";
  // Counts the words after the job and its --check: generate --check p out has 2 operands.
  const size_t operands = words.size() - (check ? 2 : 1);
  // For generate the optional third operand is COMPILER; set needs PROJECT and at least one
  // KEY=VALUE; check takes PROJECT alone. The demo does not get here, because ParseOperands sends
  // it to ParseDemo.
  const bool fits = job == "generate" ? operands == 2 || operands == 3 : job == "set" ? operands >= 2 : operands == 1;
  if (!fits) {
    const char* usage = job == "generate" ? "generate [--check] PROJECT OUTDIR [COMPILER]"
                        : job == "set"    ? "set PROJECT KEY=VALUE..."
                                          : "check PROJECT";
    error = "usage: oruhost " + std::string(usage) + kHint;
    return false;
  }
  invocation.source = Invocation::Source::kJob;
  invocation.job = JobCommands(words);
  return true;
}

const char kDemoDirectory[] = "wisp-demo";

bool ParseDemo(const std::vector<std::string>& words, Invocation& invocation, std::string& error) {
  if (words.size() > 2) {
    error = "usage: oruhost demo [DIR]" + std::string(kHint);
    return false;
  }
  invocation.source = Invocation::Source::kDemo;
  // The directory is taken as given; whether it is new or empty is not looked at here.
  invocation.demoDirectory = words.size() == 2 ? words[1] : kDemoDirectory;
  return true;
}

// ui [PROJECT] [--port N]
bool ParseUi(const std::vector<std::string>& words, Invocation& invocation, std::string& error) {
  const std::string usage = "usage: oruhost ui [PROJECT] [--port N]" + std::string(kHint);
  // Set before the words are read, so the source already says kUi when a later word is refused.
  invocation.source = Invocation::Source::kUi;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--port" || word.compare(0, 7, "--port=") == 0) {
      // Tells --port=8080 from --port 8080. This option is not in kOptions, because it belongs to
      // the words after ui.
      const bool joined = word != "--port";
      // Must come before ++i below, which would otherwise read past the last word.
      if (!joined && i + 1 == words.size()) {
        error = "option '--port' needs a value" + std::string(kHint);
        return false;
      }
      // "--port=" has 7 characters, so --port=8080 leaves "8080". In the other form the increment
      // consumes the value, and the loop does not see it as a project.
      const std::string value = joined ? word.substr(7) : words[++i];
      // 0 passes as well and asks for a free port.
      if (!ParseDecimalAs(value, 0, 0xFFFF, invocation.uiPort)) {
        error = "--port takes a port from 1 to 65535 (0 for a free one), not '" + value + "'" + kHint;
        return false;
      }
    } else if (invocation.uiProject.empty() && !word.empty() && word[0] != '-') {
      // Takes the first word that is neither empty nor an option. A second project fails the test
      // above and ends in the usage message.
      invocation.uiProject = word;
    } else {
      error = usage;
      return false;
    }
  }
  return true;
}

bool ParseOperands(const std::vector<std::string>& words, Invocation& invocation, std::string& error) {
  // Without operands the source stays as the options left it, so a -c text is kept.
  if (words.empty()) return true;
  const bool job = IsJob(words[0]);
  // Tested before the clash with -c, so help works after -c too. With more words after it, help is
  // not special and ends in the message about jobs below.
  if (words.size() == 1 && words[0] == "help") {
    invocation.source = Invocation::Source::kHelp;
    return true;
  }
  // Comes before the jobs are parsed, because they would overwrite the source and drop the -c text
  // without a word.
  if (invocation.source == Invocation::Source::kText) {
    error = "give either -c COMMANDS or " + std::string(job ? "a job ('" + words[0] + "')" : "a session file") +
            ", not both" + kHint;
    return false;
  }
  if (words[0] == "demo") return ParseDemo(words, invocation, error);
  if (words[0] == "ui") return ParseUi(words, invocation, error);
  if (job) return ParseJob(words, invocation, error);
  // Several words that start with no known job cannot be a session file, which comes alone, so the
  // first one is reported with the nearest job name.
  if (words.size() > 1) {
    error = "'" + words[0] + "' is not a job" +
            DidYouMean(words[0], JobNames(), "the jobs are generate, check, set and demo; a session file comes alone") +
            kHint;
    return false;
  }
  // A single unknown word counts as a session file, even a mistyped job such as "chekc";
  // SessionFileHint can suggest the job once the file is not found.
  invocation.source = Invocation::Source::kFile;
  invocation.sessionFile = words[0];
  return true;
}

// oruhost's own directory when the plug-in is there (a build, the Windows
// installation); else the installation's plug-in directory when it holds it.
std::string ProductDirectory(const std::string& executableDir) {
  const std::string installed = executableDir + "/" WISP_PLUGINDIR_FROM_BINDIR;
  // With an error code, exists answers false for a path it cannot look at, instead of throwing.
  std::error_code error;
  // The plug-in beside the program wins over an installed one. When neither place has it, the
  // program's directory is the answer, so later messages name that path.
  if (std::string(WISP_PLUGINDIR_FROM_BINDIR) == "." || std::filesystem::exists(executableDir + "/Wisp.dll", error) ||
      !std::filesystem::exists(installed + "/Wisp.dll", error))
    return executableDir;
  // Removes ".." by text alone, so /a/bin/../lib becomes /a/lib in the paths shown to the user.
  return std::filesystem::path(installed).lexically_normal().string();
}

}  // namespace

// The names offered when a word is mistyped. It holds help too, which IsJob does not, so that a
// near miss of that word is suggested as well.
std::vector<std::string> JobNames() { return {"generate", "check", "set", "demo", "help"}; }

// The first variable that is set and not empty decides, even if a later one names Japanese:
// LC_ALL=C with LANG=ja_JP.UTF-8 gives English. With none set the locale is empty, which gives
// English too.
uint16_t LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  const char* locale = "";
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value && *value) {
      locale = value;
      break;
    }
  }
  return std::string(locale).compare(0, 2, "ja") == 0 ? kLanguageJapanese : kLanguageEnglish;
}

// The paths are put together without a look at whether the files exist. getenv may answer null,
// which LanguageOfLocale accepts.
HostOptions DefaultOptions(const std::string& executableDir) {
  const std::string productDir = ProductDirectory(executableDir);
  HostOptions options;
  options.language = LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  options.plugin = productDir + "/Wisp.dll";
  options.pluginDef = productDir + "/WispPlugin.xml";
  options.root = productDir + "/root";
  options.cfg = productDir + "/cfg";
  return options;
}

bool ParseCommandLine(const std::vector<std::string>& args, const std::string& executableDir, Invocation& invocation,
                      std::string& error) {
  // Clears what an earlier parse may have left before the defaults go in.
  invocation = Invocation();
  invocation.options = DefaultOptions(executableDir);
  std::vector<std::string> operands;
  bool optionsEnded = false;
  bool version = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // After the first operand, all that follows is an operand too, so --check and --port reach
    // their job's parser. A lone "-" or an empty argument is shorter than two characters and
    // counts as an operand.
    if (optionsEnded || !operands.empty() || arg.size() < 2 || arg[0] != '-') {
      operands.push_back(arg);
      continue;
    }
    // The marker itself is dropped; what follows is an operand even if it starts with '-'.
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // --opt=VALUE is --opt VALUE.
    const size_t equals = arg.compare(0, 2, "--") == 0 ? arg.find('=') : std::string::npos;
    // When there is no '=', npos makes this the whole argument.
    const std::string name = arg.substr(0, equals);
    const OptionEntry* option = FindOption(name);
    if (!option) {
      error = "unknown option '" + name + "'" + DidYouMean(name, OptionNames(), "try 'oruhost --help'");
      return false;
    }
    if (!option->takesValue && equals != std::string::npos) {
      error = "option '" + name + "' takes no value" + kHint;
      return false;
    }
    // Help ends the parse at once, so mistakes after it are not reported, while those before it
    // already were.
    if (option->source == Invocation::Source::kHelp) {
      invocation.source = Invocation::Source::kHelp;
      return true;
    }
    // Remembered for now and judged after the loop, so that a session or job given later on the
    // line is noticed as well.
    version = version || option->source == Invocation::Source::kVersion;
    if (!option->takesValue) {
      // Help and version rows have no flag, and a null member pointer must not be used.
      if (option->flag) invocation.options.*option->flag = true;
      continue;
    }
    if (equals == std::string::npos && i + 1 == args.size()) {
      error = "option '" + name + "' needs a value" + kHint;
      return false;
    }
    // The next argument is taken whatever it looks like, so a value may start with '-'. With
    // --opt= the value is empty, and it is for TakeValue to accept or refuse it.
    const std::string value = equals == std::string::npos ? args[++i] : arg.substr(equals + 1);
    if (!TakeValue(name, value, invocation, error)) return false;
  }
  if (version) {
    // Options such as --plugin may go with --version, since the plug-in's version is printed too;
    // something to run may not.
    if (!operands.empty() || invocation.source == Invocation::Source::kText) {
      error = "--version takes no session, file or job" + std::string(kHint);
      return false;
    }
    invocation.source = Invocation::Source::kVersion;
    return true;
  }
  return ParseOperands(operands, invocation, error);
}

// For a session file that could not be used: the word may have been meant as a job or as an option
// without its dashes.
std::string SessionFileHint(const std::string& file) {
  std::vector<std::string> meant = JobNames();
  for (const OptionEntry& option : kOptions) {
    // Leaves out the short options; a single letter would be a poor suggestion.
    if (std::string(option.name).compare(0, 2, "--") == 0) meant.push_back(option.name);
  }
  return DidYouMean(file, meant, "check the path");
}

// The option list is plain text, not built from kOptions, so a change to the table needs the same
// change here.
std::string UsageText() {
  std::string text =
      "usage: oruhost [OPTIONS] [SESSION-FILE | -c 'COMMAND; COMMAND; ...']\n"
      "       oruhost [OPTIONS] generate PROJECT OUTDIR [COMPILER]\n"
      "       oruhost [OPTIONS] generate --check PROJECT OUTDIR [COMPILER]\n"
      "       oruhost [OPTIONS] check PROJECT\n"
      "       oruhost [OPTIONS] set PROJECT KEY=VALUE...\n"
      "       oruhost [OPTIONS] demo [DIR]\n"
      "       oruhost [OPTIONS] ui [PROJECT] [--port N]\n"
      "       oruhost [OPTIONS] --version\n"
      "       oruhost help | --help\n"
      "\n"
      "Drives the Wisp plug-in as the host configurator does. Without a session file\n"
      "or -c, commands are read from standard input; at a terminal with line editing\n"
      "and history (the arrow keys), and Ctrl-C drops the line being typed, or the\n"
      "rest of the line whose command runs. Commands are separated by line ends or\n"
      "';'; '#' starts a comment; quote a word with \"...\" or '...'. -c may be given\n"
      "once. Before save, generate, check and back, a shown form is committed first,\n"
      "as a graphical host takes the shown page's values (value and dump do not).\n"
      "'generate' and 'check' open PROJECT and run that one step. 'generate --check'\n"
      "generates into a temporary directory and prints 'file stale|missing|extra PATH'\n"
      "for each generated file of OUTDIR that is not what PROJECT generates; OUTDIR\n"
      "is not written. 'set' types each VALUE into the form's box of parameter KEY\n"
      "(e.g. CFG_WISP_MTU=185; CFG_WISP_USE=true clicks the switch), commits and\n"
      "saves PROJECT in place; a note tells a value the form fitted. 'demo' runs the\n"
      "bundled example from a new project to generated sources, into DIR (default\n"
      "./wisp-demo, which must be new or empty). 'ui' serves the form to a web\n"
      "browser on this machine: it prints the page's address, with its token, and\n"
      "runs until Ctrl+C.\n"
      "\n"
      "options (each --opt VALUE may be written --opt=VALUE; -- ends the options):\n"
      "  -c COMMANDS        the session's commands, separated by ';' (given once)\n"
      "  --plugin FILE      the plug-in library (default: Wisp.dll beside oruhost, or\n"
      "                     where the installation puts it)\n"
      "  --plugin-def FILE  the plug-in definition file (default: the bundle's)\n"
      "  --root DIR         the product root of the start record (default: the\n"
      "                     bundle's)\n"
      "  --cfg DIR          the configuration path of the start record (default: the\n"
      "                     bundle's)\n"
      "  --lang N           the host's language id: 1041 Japanese, 1033 English (the\n"
      "                     plug-in's texts, the form, the output lines); default from\n"
      "                     the locale (LC_ALL, LC_MESSAGES, LANG): ja* is 1041, else\n"
      "                     1033\n"
      "  --answer yes|no    the answer to message boxes the session does not answer\n"
      "                     (default yes)\n"
      "  --raw              print the plug-in's texts as sent (code page 932)\n"
      "  --trace            also print the plug-in's questions to the host and its\n"
      "                     answers\n"
      "  --console          show the plug-in's console echo on standard error (in UTF-8\n"
      "                     unless --raw); without it the echo is dropped, as in a\n"
      "                     graphical host\n"
      "  -q, --quiet        leave out the '=' lines of the calls, the progress lines\n"
      "                     ('line 1') and the 'add' and 'remove' lines; file, note,\n"
      "                     box and check messages stay\n"
      "  -V, --version      print oruhost's version and the plug-in's, then end\n"
      "  -h, --help         this text\n"
      "  --opt=VALUE        the same as --opt VALUE\n"
      "  --                 what follows is a session file or a job, even if it\n"
      "                     starts with '-'\n"
      "\n"
      "commands:\n";
  // The commands' lines come from the session's own help, so a new command needs no edit here.
  for (const std::string& line : SessionCommandHelp()) text += "  " + line + "\n";
  text +=
      "\n"
      "exit status, for sessions and jobs alike:\n"
      "  0  everything ran and the plug-in reported no failure\n"
      "  1  a session error: an unknown command, a bad argument, a file oruhost cannot\n"
      "     read or write, a form or control that does not exist; it ends a session\n"
      "     from a file, -c or a pipe, while at a terminal the next command is read\n"
      "  2  bad usage of the command line\n"
      "  3  the plug-in reported a failure: an entry answered its failure value (a\n"
      "     false CheckSettings or SaveProject, ...), a generation step failed, or it\n"
      "     showed an error or warning box; the session goes on, the status remembers\n"
      "  4  only from generate --check: a generated file of OUTDIR is stale, missing\n"
      "     or extra\n";
  return text;
}
