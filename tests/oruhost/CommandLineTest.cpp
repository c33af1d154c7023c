// Options of oruhost and the usage errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "ScopedEnvironment.h"
#include "oruhost/cli/CommandLine.h"

namespace {

using Args = std::vector<std::string>;

// Checks the parser and its helper texts by direct calls, without starting the host. Parsed serves
// the command lines that must be accepted: it parses with /opt/bin as the executable's directory
// and hands back the Invocation for the test to inspect. A refusal is recorded as a failure with
// the parser's message, but the test goes on with whatever was filled in. Command lines that must
// be refused go through the CommandLineUsage table instead, which looks for a part of the error
// text.
Invocation Parsed(const Args& args) {
  Invocation invocation;
  std::string error;
  EXPECT_TRUE(ParseCommandLine(args, "/opt/bin", invocation, error)) << error;
  return invocation;
}

TEST(CommandLine, DefaultsComeFromTheExecutableDirectory) {
  // The lambda keeps LC_ALL set just while the command line is parsed. Without it the default
  // language would depend on the machine running the test.
  const Invocation invocation = [] {
    const ScopedEnvironment locale("LC_ALL", "ja_JP.UTF-8");
    return Parsed({});
  }();
  // No words at all means the session is read from standard input.
  EXPECT_EQ(invocation.source, Invocation::Source::kStandardInput);
  EXPECT_EQ(invocation.options.plugin, "/opt/bin/Wisp.dll");
  EXPECT_EQ(invocation.options.pluginDef, "/opt/bin/WispPlugin.xml");
  EXPECT_EQ(invocation.options.root, "/opt/bin/root");
  EXPECT_EQ(invocation.options.cfg, "/opt/bin/cfg");
  // Follows from the ja_JP locale set above, not from a fixed default.
  EXPECT_EQ(invocation.options.language, 1041);
  // The one switch that is on by default; `--answer no` turns it off.
  EXPECT_TRUE(invocation.options.answerYes);
  EXPECT_FALSE(invocation.options.raw);
  EXPECT_FALSE(invocation.options.trace);
  EXPECT_FALSE(invocation.options.console);
}

// One set of locale variables and the language id expected from it. A null pointer stands for a
// variable that is not set, an empty string for one set to nothing.
struct LocaleCase {
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  uint16_t language;
};

// The first variable with a value decides alone: with LC_ALL "C" and LANG "ja_JP.UTF-8" the result
// is 1033, as LANG is not consulted. The language part is what counts, so "ja" is enough and
// "jp_JP" is not Japanese.
TEST(CommandLine, TheLanguageComesFromTheLocale) {
  const LocaleCase cases[] = {
      {nullptr, nullptr, nullptr, 1033},       {nullptr, nullptr, "ja_JP.UTF-8", 1041},
      {nullptr, nullptr, "ja", 1041},          {nullptr, nullptr, "C.UTF-8", 1033},
      {nullptr, nullptr, "jp_JP", 1033},       {"", "", "ja_JP.eucJP", 1041},  // an empty value is not set
      {"C", nullptr, "ja_JP.UTF-8", 1033},                                     // LC_ALL first
      {nullptr, "ja_JP.UTF-8", "en_US", 1041},                                 // then LC_MESSAGES
      {"ja_JP.UTF-8", "en_US", "en_US", 1041},
  };
  // Null pointers are printed as "-", because streaming a null char pointer is undefined.
  for (const LocaleCase& c : cases)
    EXPECT_EQ(LanguageOfLocale(c.lcAll, c.lcMessages, c.lang), c.language)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
  // The option gives the language whatever the locale of the test run is.
  EXPECT_EQ(Parsed({"--lang", "1033"}).options.language, 1033);
}

// Gives each value as a separate word; the form with an equals sign has its own test below, which
// also covers --quiet.
TEST(CommandLine, EveryOptionIsTaken) {
  const Invocation invocation =
      Parsed({"--plugin", "p.so", "--plugin-def", "d.xml", "--root", "r", "--cfg", "c", "--lang", "1033", "--answer",
              "no", "--raw", "--trace", "--console", "-c", "start; info"});
  EXPECT_EQ(invocation.options.plugin, "p.so");
  EXPECT_EQ(invocation.options.pluginDef, "d.xml");
  EXPECT_EQ(invocation.options.root, "r");
  EXPECT_EQ(invocation.options.cfg, "c");
  EXPECT_EQ(invocation.options.language, 1033);
  EXPECT_FALSE(invocation.options.answerYes);
  EXPECT_TRUE(invocation.options.raw);
  EXPECT_TRUE(invocation.options.trace);
  EXPECT_TRUE(invocation.options.console);
  EXPECT_EQ(invocation.source, Invocation::Source::kText);
  // The text is kept whole, semicolon included; the parser does not split it into commands.
  EXPECT_EQ(invocation.sessionText, "start; info");
}

TEST(CommandLine, AValueMayFollowAnEqualsSign) {
  // The final "--" makes "-c" an ordinary word, so it is taken as the session file and not as an
  // option lacking its value.
  const Invocation invocation = Parsed({"--plugin=p.so", "--plugin-def=d.xml", "--root=r=1", "--cfg=", "--lang=1033",
                                        "--answer=no", "--quiet", "--", "-c"});
  EXPECT_EQ(invocation.options.plugin, "p.so");
  EXPECT_EQ(invocation.options.pluginDef, "d.xml");
  EXPECT_EQ(invocation.options.root, "r=1");  // the first '=' ends the name
  // An empty value counts as given and replaces the default /opt/bin/cfg.
  EXPECT_EQ(invocation.options.cfg, "");
  EXPECT_EQ(invocation.options.language, 1033);
  EXPECT_FALSE(invocation.options.answerYes);
  EXPECT_TRUE(invocation.options.quiet);
  EXPECT_EQ(invocation.sessionFile, "-c");
}

TEST(CommandLine, TwoDashesEndTheOptions) {
  const Invocation file = Parsed({"--raw", "--", "--trace"});
  EXPECT_TRUE(file.options.raw);
  // The word after "--" has become the session file, so the option of that name stays off.
  EXPECT_FALSE(file.options.trace);
  EXPECT_EQ(file.source, Invocation::Source::kFile);
  EXPECT_EQ(file.sessionFile, "--trace");
  // "--" ends the options but not the jobs: `generate` is still recognised, and its project and
  // output directory may then begin with a dash.
  const Invocation job = Parsed({"--", "generate", "-p.3cf", "--out"});
  // Stops the test here if no job was made, since the next line indexes into the job's commands.
  ASSERT_EQ(job.source, Invocation::Source::kJob);
  EXPECT_EQ(job.job[1].words, Args({"generate", "--out"}));
  EXPECT_EQ(Parsed({"-q"}).options.quiet, true);
}

TEST(CommandLine, VersionAndItsShortForm) {
  for (const char* option : {"--version", "-V"})
    EXPECT_EQ(Parsed({"--plugin", "p.so", option}).source, Invocation::Source::kVersion) << option;
  // Parsing goes on after --version, so options behind it are still taken.
  EXPECT_EQ(Parsed({"--version", "--plugin", "p.so"}).options.plugin, "p.so");
  // Help wins over the version even when it comes later.
  EXPECT_EQ(Parsed({"--version", "--help"}).source, Invocation::Source::kHelp);
}

// The hint is the tail of an error message, hence the leading semicolon. A word close to an option
// or a job gets a suggestion; another name gets just the advice to check the path.
TEST(CommandLine, AWordThatLooksLikeAnOptionOrAJobIsNamedWhenItIsNoFile) {
  EXPECT_EQ(SessionFileHint("version"), "; did you mean '--version'? Check the path");
  EXPECT_EQ(SessionFileHint("genrate"), "; did you mean 'generate'? Check the path");
  EXPECT_EQ(SessionFileHint("session.txt"), "; check the path");
}

TEST(CommandLine, SessionFileHelpAndJobs) {
  EXPECT_EQ(Parsed({"--trace", "s.txt"}).sessionFile, "s.txt");
  EXPECT_EQ(Parsed({"--root", "r", "--help"}).source, Invocation::Source::kHelp);
  // The bare word asks for help, so a session file of that name has to be given with a path, as in
  // the next check.
  EXPECT_EQ(Parsed({"help"}).source, Invocation::Source::kHelp);
  EXPECT_EQ(Parsed({"./help"}).sessionFile, "./help");

  // A job is turned into session commands: the project goes to `open`, and the remaining words go
  // to the command named after the job.
  const Invocation generate = Parsed({"generate", "p.3cf", "out", "e2studio"});
  ASSERT_EQ(generate.source, Invocation::Source::kJob);
  ASSERT_EQ(generate.job.size(), 2u);
  EXPECT_EQ(generate.job[0].words, Args({"open", "p.3cf"}));
  EXPECT_EQ(generate.job[1].words, Args({"generate", "out", "e2studio"}));

  const Invocation check = Parsed({"check", "p.3cf"});
  ASSERT_EQ(check.job.size(), 2u);
  EXPECT_EQ(check.job[1].words, Args({"check"}));

  // --check stands before the project on the command line but belongs to the second command, so
  // `open` must receive the project alone.
  const Invocation current = Parsed({"generate", "--check", "p.3cf", "out", "gcc"});
  ASSERT_EQ(current.job.size(), 2u);
  EXPECT_EQ(current.job[0].words, Args({"open", "p.3cf"}));
  EXPECT_EQ(current.job[1].words, Args({"generate", "--check", "out", "gcc"}));

  // Saved in place only after every setting was taken.
  const Invocation set = Parsed({"set", "p.3cf", "CFG_WISP_MTU=185", "CFG_WISP_USE=true"});
  // The three commands are open, set and save. All settings travel in one `set`, and the project's
  // own path is used again for `save`.
  ASSERT_EQ(set.job.size(), 3u);
  EXPECT_EQ(set.job[1].words, Args({"set", "CFG_WISP_MTU=185", "CFG_WISP_USE=true"}));
  EXPECT_EQ(set.job[2].words, Args({"save", "p.3cf"}));

  const Invocation demo = Parsed({"--console", "demo"});
  EXPECT_EQ(demo.source, Invocation::Source::kDemo);
  // The directory used when `demo` is given none.
  EXPECT_EQ(demo.demoDirectory, "wisp-demo");
  EXPECT_EQ(Parsed({"demo", "/tmp/d"}).demoDirectory, "/tmp/d");
}

struct UsageCase {
  Args args;
  const char* message;  // part of the error
};

// Adds nothing to the base class; it exists to carry the UsageCase parameter.
class CommandLineUsage : public testing::TestWithParam<UsageCase> {};

// The message is searched for, not compared whole, so a table entry may quote just the part that
// matters to it.
TEST_P(CommandLineUsage, IsRefusedWithAMessage) {
  Invocation invocation;
  std::string error;
  EXPECT_FALSE(ParseCommandLine(GetParam().args, "/opt/bin", invocation, error));
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Close cases stand together to show which rule applies. 70000 does not fit in 16 bits and 0 is
// refused as well. `genrate` earns a suggestion while `a.txt` does not. `help` with a second word
// is no longer a request for help. In `--langs=1033` the name is cut at the equals sign before a
// similar option is looked for.
INSTANTIATE_TEST_SUITE_P(
    Errors, CommandLineUsage,
    testing::Values(UsageCase{{"--bogus"}, "unknown option '--bogus'; try 'oruhost --help'"},
                    UsageCase{{"--plugins", "p"}, "unknown option '--plugins'; did you mean '--plugin'? Try"},
                    UsageCase{{"--plugin"}, "option '--plugin' needs a value"},
                    UsageCase{{"-c"}, "option '-c' needs a value"},
                    UsageCase{{"--lang", "x"}, "--lang takes a language id"},
                    UsageCase{{"--lang", "70000"}, "--lang takes a language id"},
                    UsageCase{{"--lang", "0"}, "--lang takes a language id"},
                    UsageCase{{"--answer", "maybe"}, "--answer takes yes or no, not 'maybe'"},
                    UsageCase{{"-c", "info", "s.txt"}, "either -c COMMANDS or a session file"},
                    UsageCase{{"a.txt", "b.txt"},
                              "'a.txt' is not a job; the jobs are generate, check, set and demo; "
                              "a session file comes alone; try 'oruhost --help'"},
                    UsageCase{{"genrate", "p.3cf", "out"},
                              "'genrate' is not a job; did you mean 'generate'? "
                              "The jobs are generate, check, set and demo"},
                    UsageCase{{"help", "me"}, "'help' is not a job"},
                    UsageCase{{"generate", "p.3cf"}, "usage: oruhost generate [--check] PROJECT OUTDIR [COMPILER]"},
                    UsageCase{{"generate", "p", "o", "c", "x"}, "usage: oruhost generate"},
                    UsageCase{{"check"}, "usage: oruhost check PROJECT"},
                    UsageCase{{"generate", "--check", "p.3cf"}, "usage: oruhost generate [--check] PROJECT"},
                    UsageCase{{"set", "p.3cf"}, "usage: oruhost set PROJECT KEY=VALUE..."},
                    UsageCase{{"demo", "a", "b"}, "usage: oruhost demo [DIR]"},
                    UsageCase{{"-c", "info", "check", "p.3cf"}, "give either -c COMMANDS or a job ('check')"},
                    UsageCase{{"-c", "open p.3cf", "-c", "check"},
                              "-c may be given once; put all the commands in "
                              "one -c, separated by ';'"},
                    UsageCase{{"--raw=yes"}, "option '--raw' takes no value"},
                    UsageCase{{"--quiet=1", "-c", "info"}, "option '--quiet' takes no value"},
                    UsageCase{{"--lang=x"}, "--lang takes a language id"},
                    UsageCase{{"--langs=1033"}, "unknown option '--langs'; did you mean '--lang'?"},
                    UsageCase{{"--version", "s.txt"}, "--version takes no session, file or job"},
                    UsageCase{{"-V", "-c", "info"}, "--version takes no session, file or job"}));

TEST(CommandLine, HelpNamesEveryOptionAndCommand) {
  const std::string usage = UsageText();
  // The pieces include their value names so that an option is found in its own entry: "--  " with
  // two spaces matches the bare "--", which a plain "--" would not tell from the long options.
  for (const char* word :
       {"--plugin FILE", "--plugin-def FILE", "--root DIR", "--cfg DIR", "--lang N", "--answer yes|no", "--raw",
        "--trace", "--console", "--quiet", "--version", "--opt=VALUE", "--  ", "-c COMMANDS", "(given once)",
        "demo [DIR]", "answer yes|no|ok", "show N", "click ID", "type ID TEXT", "commit", "back", "help",
        // what a command does, its entry after it; what the language ids are
        "begin a new project", "[NewProject]", "1041 Japanese, 1033 English", "  3  the plug-in reported a failure"})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  // Every line fits a terminal.
  std::istringstream lines(usage);
  // size() counts bytes, so a character outside ASCII would use up more than one of the 80.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
