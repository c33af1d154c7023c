// The demo's steps and its summary.
#include "oruhost/cli/Demo.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "oruhost/cli/Session.h"
#include "oruhost/host/TextFormat.h"
#include "oruhost/system/FilePath.h"

namespace fs = std::filesystem;

namespace {

// "$DIR" at the front of a word stands for the demo's directory.
const char kDirectoryWord[] = "$DIR";

// One step of the demo: the heading to print and the commands to run, each already split into
// words. The words go into a SessionCommand as they are, so no command line has to be quoted or
// parsed.
struct DemoStep {
  const char* what;
  std::vector<std::vector<std::string>> commands;
  bool failureShown = false;  // the step shows a failure of the plug-in on purpose
};

// The steps share one session and lean on the ones before them: open reads the demo.3cf that save
// wrote, and the block count lowered to 4 is put back to 8 before the sources are generated. Keep
// the order when adding a step.
const DemoStep kSteps[] = {
    {"A new project: the plug-in reads its definition and creates its settings form", {{"new"}, {"forms"}}},
    {"The form shown in the host's frame, and its controls", {{"show", "0"}, {"dump"}}},
    {"The use switch clicked on: the middleware's kernel objects are handed to the host", {{"click", "1004"}}},
    {"MTU 300 typed key by key, then Tab: leaving the box fits the number into its range", {{"type", "1009", "300"}}},
    {"MTU 185 typed, the RPA interval's down arrow clicked five times (900 to 600), then committed to the settings",
     {{"type", "1009", "185"}, {"spin", "1012", "down", "5"}, {"commit"}}},
    {"The project saved", {{"save", "$DIR/demo.3cf"}}},
    {"The project opened again: the typed values are kept",
     {{"open", "$DIR/demo.3cf"}, {"value", "CFG_WISP_MTU"}, {"value", "CFG_WISP_RPA_INTERVAL"}}},
    {"The checks, with the kernel objects as the middleware registered them", {{"check"}}},
    {"The event pool's block count lowered to 4 in the host's kernel settings: the check fails",
     {{"kernel", "set", "ID_BLE_EVT_MPF", "CFG_BLKCNT", "4"}, {"check"}},
     true},
    {"The block count set back to 8", {{"kernel", "set", "ID_BLE_EVT_MPF", "CFG_BLKCNT", "8"}}},
    {"A target with two cores and an FPU; sources generated for e2studio (only the FPU library is copied)",
     {{"cpu", "cores", "0:CM33:core0", "1:CM4:core1"}, {"cpu", "fpu", "1"}, {"generate", "$DIR/out", "e2studio"}}},
    {"The plug-in's settings exported, with the style sheet beside them", {{"save", "$DIR/demo.xml"}}},
};

// Works on its own copy of the words, so the table of steps keeps its "$DIR". For the directory
// "/tmp/d", "$DIR/out" becomes "/tmp/d/out".
std::vector<std::string> InDirectory(std::vector<std::string> words, const std::string& directory) {
  for (std::string& word : words) {
    // sizeof counts the closing null character, hence the - 1: four characters are compared. A
    // "$DIR" further into a word is left as it is.
    if (word.compare(0, sizeof kDirectoryWord - 1, kDirectoryWord) == 0)
      word = directory + word.substr(sizeof kDirectoryWord - 1);
  }
  return words;
}

std::string CommandText(const std::vector<std::string>& words) {
  std::string text = ">";
  for (const std::string& word : words) text += " " + QuoteValue(word);
  return text;
}

// An empty directory for the demo, created when it is not there; a message
// when it cannot be used.
std::string PrepareDirectory(const std::string& directory) {
  const std::string retry = "; give the demo a new or empty directory: oruhost demo DIR";
  const fs::path path = FilePath(directory);
  std::error_code error;
  if (!fs::exists(path, error)) {
    // create_directories also returns false when there was nothing to create, so only false
    // together with an error counts as a failure.
    if (!fs::create_directories(path, error) && error)
      return "cannot create the directory '" + directory + "': " + error.message() + retry;
    return std::string();
  }
  if (!fs::is_directory(path, error)) return "'" + directory + "' is not a directory" + retry;
  if (!fs::is_empty(path, error)) return "'" + directory + "' is not empty" + retry;
  return std::string();
}

std::vector<std::string> FilesUnder(const std::string& directory) {
  std::vector<std::string> files;
  std::error_code error;
  // A missing directory sets the error in the constructor, so the loop does not run and the list
  // comes back empty; PrintSummary relies on that.
  for (fs::recursive_directory_iterator it(FilePath(directory), error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error)) files.push_back(it->path().u8string());
  }
  // Directory iteration has no fixed order; sorting gives the same summary on each run.
  std::sort(files.begin(), files.end());
  return files;
}

// "#   WHAT         PATH", the paths in one column.
void PrintFile(const LineSink& out, const std::string& what, const std::string& path) {
  const size_t column = 14;
  std::error_code error;
  // The min keeps at least one blank after a long label: "project" (7) gets 7 blanks, "style
  // sheet" (11) gets 3, and a label of 13 or more gets 1.
  out("#   " + what + std::string(column - std::min(what.size(), column - 1), ' ') + path +
      (fs::is_regular_file(FilePath(path), error) ? "" : " (not written)"));
}

void PrintSummary(const LineSink& out, const std::string& directory) {
  out("# The demo's files:");
  PrintFile(out, "project", directory + "/demo.3cf");
  PrintFile(out, "export", directory + "/demo.xml");
  PrintFile(out, "style sheet", directory + "/Wisp.xsl");
  const std::vector<std::string> generated = FilesUnder(directory + "/out");
  // With no file generated the directory itself is printed; as it is not a regular file, it gets
  // "(not written)".
  if (generated.empty()) PrintFile(out, "generated", directory + "/out");
  // The loop variable refers to the element itself, so comparing addresses finds the first file.
  // The others get an empty label and line up below it.
  for (const std::string& file : generated) PrintFile(out, &file == &generated.front() ? "generated" : "", file);
}

// Each step's heading, then each command before its lines, up to the first
// session error; the number of failures the plug-in reported that no step
// showed on purpose.
int RunSteps(Session& session, const std::string& directory, const LineSink& out) {
  int unexpected = 0;
  for (const DemoStep& step : kSteps) {
    out("# " + std::string(step.what));
    // The session's count runs on over all steps, so a step's own failures are the difference from
    // here.
    const int before = session.PluginFailures();
    for (const std::vector<std::string>& words : step.commands) {
      const SessionCommand command = {0, InDirectory(words, directory)};
      out(CommandText(command.words));
      // Later steps need this one's result. The count so far is enough, since RunDemo takes the
      // session error from End.
      if (!session.Run({command})) return unexpected;
    }
    if (!step.failureShown) unexpected += session.PluginFailures() - before;
  }
  return unexpected;
}

}  // namespace

int RunDemo(const HostOptions& options, const std::string& given, LineSink out, LineSink errors) {
  // Without trailing slashes the summary's paths have a single one: "demo//" becomes "demo". The
  // size test keeps "/" itself.
  std::string directory = given;
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  const std::string problem = PrepareDirectory(directory);
  if (!problem.empty()) {
    errors("oruhost: " + problem);
    return kSessionError;
  }
  Session session(options, out, errors);
  const int unexpected = RunSteps(session, directory, out);
  // Finishes the plug-in before the files are listed. Only a session error is taken from End: its
  // plug-in failure status would also count the failure shown on purpose, so the number from
  // RunSteps decides that below.
  if (session.End() == kSessionError) return kSessionError;
  PrintSummary(out, directory);
  if (unexpected > 0) {
    out("# The plug-in reported a failure the demo did not expect: see the lines above.");
    return kPluginFailure;
  }
  return kSessionOk;
}
