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

class Session;

struct UiBoxButton {
  int id;            // IDOK, IDYES, ...
  std::string name;  // ok, yes, ...
};

struct UiBox {
  bool shown = false;
  std::string text;  // UTF-8
  std::string icon;  // error, warning, question, information or none
  std::vector<UiBoxButton> buttons;
};

struct UiView {
  unsigned long version = 0;
  std::string form;                 // the shown form's SVG, empty without one
  std::vector<std::string> output;  // every line since the start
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

  // From any thread; each returns when the host thread ran it, false when
  // the bridge stopped first.
  bool Click(int id);
  bool Key(const std::string& name);
  // A toolbar command: new, open, save, save-as, export, check or generate,
  // with the path on this machine that open, save-as, export and generate take.
  bool Command(const std::string& name, const std::string& path);

  UiView View() const;
  // Waits until the version is past `seen`; false when the bridge stopped.
  bool WaitForChange(unsigned long seen) const;
  // The person's answer to the box shown; false when no box is shown or
  // the button is not one of it.
  bool Answer(int button);

private:
  using Task = std::function<void(Session&)>;
  bool OnHost(Task task);
  // On the host thread.
  void RunCommands(Session& session, const std::vector<std::vector<std::string>>& commands);
  void RunToolbar(Session& session, const std::string& name, const std::string& path);
  void Redraw(Session& session);
  int AskPerson(const std::string& text, unsigned int type);
  void Output(const std::string& line);
  void Changed();  // with the lock held

  HostOptions options_;
  std::string project_;  // saved to by Save; the host thread's
  PrivateDirectory pictures_;  // where the form is drawn
  bool drawing_ = false;  // the picture's errors are not the person's

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::condition_variable tasksWaiting_;
  std::condition_variable answered_;
  std::deque<std::pair<Task, std::shared_ptr<std::promise<void>>>> tasks_;
  UiView view_;
  int answer_ = 0;
  bool stopped_ = false;
};
