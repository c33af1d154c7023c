// The bridge between the page's requests and the host: the plug-in and the
// layer live on one thread (the host thread, which runs RunHost), and every
// event of the page is handed to it and waited for. What the page shows (the
// form's picture, the output lines, a message box) is kept here under a lock,
// with a version that grows at each change.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "oruhost/host/HostOptions.h"
#include "oruhost/system/HostSystem.h"
#include "oruhost/ui/UiProjectView.h"

class UiProject;

struct UiBoxButton {
  int id;            // IDOK, IDYES, ...
  std::string name;  // ok, yes, ...
};

struct UiBox {
  bool shown = false;
  unsigned long serial = 0;  // one number per box shown
  std::string text;          // UTF-8
  std::string icon;          // error, warning, question, info or none
  std::vector<UiBoxButton> buttons;
};

struct UiView {
  unsigned long version = 0;
  std::string form;                 // the shown form's SVG, empty without one
  std::vector<std::string> output;  // every line since the start
  std::vector<UiKernelObject> kernel;
  std::vector<int> upDowns;  // the form's up-down controls, which a click spins
  std::string project;       // the file Save saves to, empty for a new project
  bool modified = false;     // the project has changes not saved
  bool ended = false;        // the host has ended: nothing more changes
  UiBox box;
};

// The buttons of a message box of this type, in the order the system shows them.
std::vector<UiBoxButton> BoxButtons(unsigned int type);

class UiBridge {
public:
  // PROJECT is opened at the start; empty for a new project.
  UiBridge(const HostOptions& options, const std::string& project);
  ~UiBridge();
  UiBridge(const UiBridge&) = delete;
  UiBridge& operator=(const UiBridge&) = delete;

  // The host thread: makes the session, opens the project and shows its
  // form, then runs the events handed over until Stop. The session's exit
  // status.
  int RunHost();
  // Ends RunHost after the event it runs; a box waiting is answered no.
  void Stop();
  // From any thread, without waiting: the person asks to quit. With changes
  // not saved the host asks first (save, leave them, or stay).
  void Quit();

  // From any thread; each returns when the host thread ran it, false when
  // the bridge stopped first.
  bool Click(int id);
  bool Key(const std::string& name);
  // A click on the up or down arrow of an up-down control.
  bool Spin(int id, bool up);
  // A toolbar command: new, open, save, save-as, export, check or generate,
  // with the path on this machine that open, save-as, export and generate take.
  bool Command(const std::string& name, const std::string& path);
  // `kernel set ID KEY VALUE`.
  bool SetKernelValue(const std::string& id, const std::string& key, const std::string& value);

  UiView View() const;
  // Waits until the version is past `seen`; false when the bridge stopped.
  bool WaitForChange(unsigned long seen) const;
  // The person's answer to the box shown; false when no box is shown or
  // the button is not one of it.
  bool Answer(int button);

private:
  using Task = std::function<void(UiProject&)>;
  bool OnHost(Task task);
  // On the host thread.
  void RunToolbar(UiProject& project, const std::string& name, const std::string& path);
  // True when the person leaves: nothing to lose, or they said so.
  bool MayQuit(UiProject& project);
  // The host's own mistake of the person's, printed as the session prints its errors.
  void Mistake(const std::string& message);
  void Redraw(UiProject& project);
  int AskPerson(const std::string& text, unsigned int type);
  void Output(const std::string& line);
  void Changed();  // with the lock held

  HostOptions options_;
  std::string project_;        // opened at the start
  PrivateDirectory pictures_;  // where the form is drawn
  bool hostError_ = false;     // a mistake the host found, as a session error

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::condition_variable tasksWaiting_;
  std::condition_variable answered_;
  std::deque<std::pair<Task, std::shared_ptr<std::promise<void>>>> tasks_;
  UiView view_;
  int answer_ = 0;
  unsigned long boxes_ = 0;
  bool stopped_ = false;
  bool quitAsked_ = false;
};
