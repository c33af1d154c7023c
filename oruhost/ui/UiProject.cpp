// The toolbar's items on the session, and whether the project has changed.
#include "oruhost/ui/UiProject.h"

#include "oruhost/host/HostError.h"
#include "windows.h"

namespace {

// The plug-in exports to a path of this extension, in lower case.
bool IsExportPath(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".xml") == 0; }

}  // namespace

// Must agree with Command, which uses its path argument for exactly these four.
bool TakesPath(UiCommand command) {
  return command == UiCommand::kOpen || command == UiCommand::kSaveAs || command == UiCommand::kExport ||
         command == UiCommand::kGenerate;
}

// Both sinks look at captured_ on each line, so Dump can divert the output without touching the
// session. They hold this, so the object must stay at its address while the session lives. The
// header declares captured_ before session_, so it is already null if the session prints while it
// is being built.
UiProject::UiProject(const HostOptions& options, const LineSink& out, const LineSink& errors)
    : session_(
          options,
          [this, out](const std::string& line) {
            if (captured_)
              captured_->push_back(line);
            else
              out(line);
          },
          [this, errors](const std::string& line) {
            // An error printed during a dump is dropped, not captured, so it neither reaches the
            // person nor changes the fingerprint.
            if (!captured_) errors(line);
          }) {}

// The path is cleared first and set again only after both commands succeed, so after a failed open
// Save has no file to write to.
void UiProject::OpenOrNew(const std::string& path) {
  path_.clear();
  if (path.empty())
    Run({{"new"}, {"show", "0"}});
  else if (Run({{"open", path}, {"show", "0"}}))
    path_ = path;
  // Taken after show, as the fingerprint includes the dump of the form now shown.
  MarkSaved();
}

std::string UiProject::Command(UiCommand command, const std::string& path) {
  switch (command) {
    case UiCommand::kNew: OpenOrNew(""); break;
    case UiCommand::kOpen:
      if (Run({{"open", path}, {"show", "0"}})) path_ = path;
      MarkSaved();
      break;
    case UiCommand::kSave:
      // The text returned is for the person, and nothing has been run or changed at this point.
      if (path_.empty()) return "the project has no file yet: give a path and use Save as…";
      SaveTo(path_);
      break;
    case UiCommand::kSaveAs: SaveTo(path); break;
    // Export runs the same save command, told apart by the path's ending. It goes round SaveTo on
    // purpose of state: path_ and saved_ stay as they are, so an exported project still counts as
    // modified. The test is exact: a.xml passes, a.XML and a bare .xml do not.
    case UiCommand::kExport:
      if (!IsExportPath(path)) return "Export… writes an .xml file, not '" + path + "'";
      Run({{"save", path}});
      break;
    case UiCommand::kCheck: Run({{"check"}}); break;
    case UiCommand::kGenerate: Run({{"generate", path}}); break;
  }
  // Empty also when a command failed in the session, so a caller cannot read success from it.
  return "";
}

bool UiProject::SaveTo(const std::string& path) {
  // Run can succeed although the plug-in failed, so the count is compared before and after. Only
  // when it has not moved are path_ and saved_ updated; a failed Save as keeps the earlier file
  // and the project stays modified if it was.
  const int failures = session_.PluginFailures();
  if (!Run({{"save", path}}) || session_.PluginFailures() != failures) return false;
  path_ = path;
  MarkSaved();
  return true;
}

bool UiProject::MayQuit(const std::function<int(const std::string& text, unsigned int type)>& ask,
                        const std::function<bool()>& saveNew) {
  // An unchanged project is left without a question.
  if (!Modified()) return true;
  const int answer =
      ask("The project has changes that are not saved. Save them before quitting?", MB_YESNOCANCEL | MB_ICONWARNING);
  if (answer == IDNO) return true;
  // Cancel, and any answer other than yes or no, keeps the person in the program.
  if (answer != IDYES) return false;
  // A save that fails also returns false, so the changes are not lost by leaving.
  return path_.empty() ? saveNew() : SaveTo(path_);
}

// Each inner vector is one command split into words, so a path with spaces stays one argument.
bool UiProject::Run(const std::vector<std::vector<std::string>>& commands) {
  std::vector<SessionCommand> parsed;
  for (const auto& words : commands) parsed.push_back({0, words});
  return session_.Run(parsed);
}

// The lines arrive through the session's output sink while captured_ points at the local vector. A
// HostError ends the dump quietly, and the lines taken until then are returned.
std::vector<std::string> UiProject::Dump() {
  std::vector<std::string> lines;
  captured_ = &lines;
  try {
    Driven().DumpForm();
  } catch (const HostError&) {
  }
  // Has to be reset before the return, since it points at a local; later output then goes to the
  // person again.
  captured_ = nullptr;
  return lines;
}

// Compares content and keeps no changed flag, so an edit that is taken back makes the project
// unmodified again. A caller that already has the dump and the rows saves taking them anew.
bool UiProject::Modified(const std::vector<std::string>& dump, const std::vector<UiKernelObject>& kernel) const {
  return Fingerprint(dump, kernel) != saved_;
}

bool UiProject::Modified() { return Modified(Dump(), KernelRows(Driven())); }

// Uses the same two sources as Modified, so both sides of the comparison are built alike.
void UiProject::MarkSaved() { saved_ = Fingerprint(Dump(), KernelRows(Driven())); }
