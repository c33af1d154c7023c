// The host thread and what the page shows.
#include "oruhost/ui/UiBridge.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "oruhost/system/FilePath.h"
#include "oruhost/host/BoxResponder.h"
#include "oruhost/cli/Session.h"
#include "oruhost/host/TextFormat.h"
#include "windows.h"

namespace {

// The plug-in exports to a path of this extension, in lower case.
bool IsExportPath(const std::string& path) {
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".xml") == 0;
}

}  // namespace

std::vector<UiBoxButton> BoxButtons(unsigned int type) {
  std::vector<int> ids;
  switch (type & MB_TYPEMASK) {
  case MB_OKCANCEL: ids = {IDOK, IDCANCEL}; break;
  case MB_ABORTRETRYIGNORE: ids = {IDABORT, IDRETRY, IDIGNORE}; break;
  case MB_YESNOCANCEL: ids = {IDYES, IDNO, IDCANCEL}; break;
  case MB_YESNO: ids = {IDYES, IDNO}; break;
  case MB_RETRYCANCEL: ids = {IDRETRY, IDCANCEL}; break;
  default: ids = {IDOK}; break;
  }
  std::vector<UiBoxButton> buttons;
  for (int id : ids)
    buttons.push_back({id, BoxAnswerName(id)});
  return buttons;
}

UiBridge::UiBridge(const HostOptions& options, const std::string& project) : options_(options), project_(project) {
  options_.askPerson = [this](const std::string& text, unsigned int type) { return AskPerson(text, type); };
}

UiBridge::~UiBridge() { Stop(); }

int UiBridge::RunHost() {
  Session session(
      options_, [this](const std::string& line) { Output(line); },
      [this](const std::string& line) {
        if (!drawing_) Output(line);
      });
  if (project_.empty())
    RunCommands(session, {{"new"}, {"show", "0"}});
  else
    RunCommands(session, {{"open", project_}, {"show", "0"}});
  Redraw(session);
  for (;;) {
    std::unique_lock<std::mutex> lock(mutex_);
    tasksWaiting_.wait(lock, [this] { return stopped_ || !tasks_.empty(); });
    if (stopped_) break;
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task.first(session);
    Redraw(session);
    task.second->set_value();
  }
  return session.End();
}

void UiBridge::Stop() {
  std::lock_guard<std::mutex> lock(mutex_);
  stopped_ = true;
  tasks_.clear();  // their callers see the broken promise
  tasksWaiting_.notify_all();
  answered_.notify_all();
  changed_.notify_all();
}

bool UiBridge::OnHost(Task task) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> ran = done->get_future();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopped_) return false;
    tasks_.emplace_back(std::move(task), std::move(done));
    tasksWaiting_.notify_one();
  }
  try {
    ran.get();
    return true;
  } catch (const std::future_error&) {
    return false;
  }
}

bool UiBridge::Click(int id) {
  return OnHost([this, id](Session& session) { RunCommands(session, {{"click", std::to_string(id)}}); });
}

bool UiBridge::Key(const std::string& name) {
  return OnHost([this, name](Session& session) { RunCommands(session, {{"key", name}}); });
}

bool UiBridge::Command(const std::string& name, const std::string& path) {
  return OnHost([this, name, path](Session& session) { RunToolbar(session, name, path); });
}

void UiBridge::RunCommands(Session& session, const std::vector<std::vector<std::string>>& commands) {
  std::vector<SessionCommand> parsed;
  for (const auto& words : commands)
    parsed.push_back({0, words});
  session.Run(parsed);
}

// Each toolbar item is the session command of its name; the ones that
// take the settings first take what the form shows.
void UiBridge::RunToolbar(Session& session, const std::string& name, const std::string& path) {
  const bool takesPath = name == "open" || name == "save-as" || name == "export" || name == "generate";
  if (takesPath && path.empty()) {
    Output("oruhost: '" + name + "' needs a path on this machine: give it in the path field");
    return;
  }
  if (name == "new") {
    RunCommands(session, {{"new"}, {"show", "0"}});
  } else if (name == "open") {
    RunCommands(session, {{"open", path}, {"show", "0"}});
    project_ = path;
  } else if (name == "save" && project_.empty()) {
    Output("oruhost: the project has no file yet: give a path and use Save as…");
  } else if (name == "save" || name == "save-as") {
    const std::string target = name == "save" ? project_ : path;
    RunCommands(session, {{"save", target}});
    project_ = target;
  } else if (name == "export") {
    if (!IsExportPath(path))
      Output("oruhost: Export… writes an .xml file, not '" + path + "'");
    else
      RunCommands(session, {{"save", path}});
  } else if (name == "check") {
    RunCommands(session, {{"check"}});
  } else if (name == "generate") {
    RunCommands(session, {{"generate", path}});
  } else {
    Output("oruhost: unknown command '" + name + "'");
  }
}

void UiBridge::Redraw(Session& session) {
  const std::string file = pictures_.Path() + "/form.svg";
  drawing_ = true;
  const bool drawn = session.Run({{0, {"picture", file}}});
  drawing_ = false;
  std::string svg;
  if (drawn) {
    std::ifstream in(FilePath(file), std::ios::binary);
    svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::lock_guard<std::mutex> lock(mutex_);
  view_.form = svg;
  Changed();
}

int UiBridge::AskPerson(const std::string& text, unsigned int type) {
  std::unique_lock<std::mutex> lock(mutex_);
  view_.box = {true, text, BoxIconName(type), BoxButtons(type)};
  answer_ = 0;
  Changed();
  answered_.wait(lock, [this] { return stopped_ || answer_ != 0; });
  const int answer = stopped_ ? ButtonFor(type, false) : answer_;
  view_.box = UiBox();
  Changed();
  return answer;
}

bool UiBridge::Answer(int button) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!view_.box.shown || answer_ != 0) return false;
  bool known = false;
  for (const UiBoxButton& shown : view_.box.buttons)
    known = known || shown.id == button;
  if (!known) return false;
  answer_ = button;
  answered_.notify_all();
  return true;
}

void UiBridge::Output(const std::string& line) {
  std::lock_guard<std::mutex> lock(mutex_);
  view_.output.push_back(line);
  Changed();
}

void UiBridge::Changed() {
  ++view_.version;
  changed_.notify_all();
}

UiView UiBridge::View() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return view_;
}

bool UiBridge::WaitForChange(unsigned long seen) const {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [&] { return stopped_ || view_.version > seen; });
  return !stopped_;
}
