// The project a person edits in oruhost ui, the same for the page and the
// window: its session, the file Save saves to, what was last opened or saved,
// and the toolbar's (the menu's) items as session commands.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "oruhost/cli/Session.h"
#include "oruhost/ui/UiProjectView.h"

// The items of the page's toolbar and of the window's File and Project menus.
enum class UiCommand { kNew, kOpen, kSave, kSaveAs, kExport, kCheck, kGenerate };

// Open, Save as, Export and Generate take a path.
bool TakesPath(UiCommand command);

class UiProject {
public:
  // The session's lines go to OUT and ERRORS, but for the form's dumps the
  // project takes to tell whether it changed.
  UiProject(const HostOptions& options, const LineSink& out, const LineSink& errors);

  // PATH is opened and its first form shown; empty for a new project.
  void OpenOrNew(const std::string& path);
  // Runs the item; the person's mistake it found, empty for none. A
  // session's own error is printed by the session.
  std::string Command(UiCommand command, const std::string& path);
  // False when the host or the plug-in did not save.
  bool SaveTo(const std::string& path);
  // True when the person may leave: nothing to lose, or ASK's answer to
  // the question (a box of TYPE) is to leave the changes or to save them and
  // they were. SAVE_NEW saves a project without a file, false when it did not.
  bool MayQuit(const std::function<int(const std::string& text, unsigned int type)>& ask,
               const std::function<bool()>& saveNew);

  // The commands, up to the first session error.
  bool Run(const std::vector<std::vector<std::string>>& commands);
  // The shown form's `dump`, not printed; none without a form.
  std::vector<std::string> Dump();
  // Changed since the last open or save: what DUMP and KERNEL show of it
  // now, or what the session shows.
  bool Modified(const std::vector<std::string>& dump, const std::vector<UiKernelObject>& kernel) const;
  bool Modified();

  // The file Save saves to; empty for a new project or one that did not open.
  const std::string& Path() const { return path_; }
  // The host the session drives, for a view of its state.
  Host& Driven() { return session_.Driven(); }
  // Finishes the session; its exit status.
  int End() { return session_.End(); }

private:
  void MarkSaved();

  std::vector<std::string>* captured_ = nullptr;  // the dump's lines while it runs
  Session session_;
  std::string path_;
  std::string saved_;  // the fingerprint at the last open or save
};
