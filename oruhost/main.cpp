// oruhost: the headless host configurator.
#include <malloc.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include "oruhost/cli/CommandLine.h"
#include "oruhost/cli/Demo.h"
#include "oruhost/cli/Session.h"
#include "oruhost/host/HostError.h"
#include "oruhost/host/HostPaths.h"
#include "oruhost/host/PluginVersion.h"
#include "oruhost/system/FilePath.h"
#include "oruhost/system/HostSystem.h"
#include "oruhost/system/PluginConsole.h"
#include "oruhost/system/Terminal.h"
#include "oruhost/ui/UiJob.h"

namespace {

// Turns a command line into one run of the host and its exit status. main parses the words into an
// Invocation, answers help and version requests itself and leaves the rest to RunInvocation, which
// sets up the plug-in's console and picks the source of the commands. Result lines go through a
// LineSink to the stream that console hands out, errors through PrintError to standard error.
// PrintError flushes stdout first, so that text buffered there does not turn up after the message.
void PrintError(const std::string& message) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
}

// Commands typed at a terminal get a prompt, and a mistake ends only its line.
int RunStandardInput(const HostOptions& options, const LineSink& print) {
  if (!StandardInputIsTerminal()) return RunSession(options, std::cin, print, PrintError);
  PrintError(std::string("oruhost: type commands, 'help' lists them; end with ") + kEndOfInputKeys);
  TerminalInput terminal("oruhost> ");
  const int status = RunTypedSession(options, terminal, print, PrintError);
  // Ends the line on which the last prompt may still stand, on standard error so that the results
  // stay free of it.
  std::fputs("\n", stderr);
  return status;
}

// oruhost's version, then the plug-in's from its file.
int PrintVersion(const HostOptions& options) {
  std::cout << "oruhost " << kHostVersion << std::endl;
  std::string text;
  std::string error;
  try {
    if (ReadPluginVersion(PluginPath(options.plugin), options.plugin, text, error)) {
      std::cout << "plug-in " << options.plugin << ": " << text << std::endl;
      return kSessionOk;
    }
  } catch (const HostError& refused) {
    // A thrown HostError and a false return both leave their text in error, so the one message
    // below serves both; oruhost's own version is already printed by then.
    error = refused.what();
  }
  PrintError("oruhost: " + error);
  return kSessionError;
}

int RunInvocation(const Invocation& invocation) {
  // Declared first so that it is destroyed last: print writes to the stream it hands out, and a
  // Session made in the switch still uses print.
  const PluginConsole console(invocation.options.console, invocation.options.raw);
  FILE* out = console.HostOutput();
  LineSink print = [out](const std::string& line) {
    std::fprintf(out, "%s\n", line.c_str());
    std::fflush(out);
  };
  switch (invocation.source) {
    case Invocation::Source::kJob: {
      Session session(invocation.options, print, PrintError);
      session.Run(invocation.job);
      // The exit status comes from End, not from Run, so End has to follow the job.
      return session.End();
    }
    case Invocation::Source::kUi:
      return RunUi(invocation.options, invocation.uiProject, invocation.uiPort, print, PrintError);
    case Invocation::Source::kDemo: return RunDemo(invocation.options, invocation.demoDirectory, print, PrintError);
    case Invocation::Source::kText:
      return RunSessionText(invocation.options, invocation.sessionText, print, PrintError);
    case Invocation::Source::kFile: {
      // A dash means standard input, which gets the prompt here too when it is a terminal.
      if (invocation.sessionFile == "-") return RunStandardInput(invocation.options, print);
      std::ifstream in(FilePath(invocation.sessionFile));
      if (!in) {
        const std::string& file = invocation.sessionFile;
        PrintError("oruhost: cannot read the session file '" + file + "': " + std::strerror(errno) +
                   SessionFileHint(file));
        return kSessionError;
      }
      return RunSession(invocation.options, in, print, PrintError);
    }
    default: return RunStandardInput(invocation.options, print);
  }
}

}  // namespace

int main(int argc, char** argv) {
#ifdef M_MXFAST
  // A project is read into trees of many small nodes, freed between reads.
  // Coalescing each free at once costs far less than glibc's deferred pass
  // over all of them at the next large allocation (a fifth of an open).
  mallopt(M_MXFAST, 0);
#endif
  WriteLineFeedsAsTheyAre();
  Invocation invocation;
  std::string error;
  if (!ParseCommandLine(ProgramArguments(argc, argv), ProgramDirectory(), invocation, error)) {
    PrintError("oruhost: " + error);
    return kUsageError;
  }
  // Help and version are answered before a PluginConsole exists, while std::cout still reaches the
  // process's own standard output.
  if (invocation.source == Invocation::Source::kHelp) {
    std::cout << UsageText();
    return kSessionOk;
  }
  if (invocation.source == Invocation::Source::kVersion) return PrintVersion(invocation.options);
  return RunInvocation(invocation);
}
