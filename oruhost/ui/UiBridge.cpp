// The host thread and what the page shows.
#include "oruhost/ui/UiBridge.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "oruhost/cli/Session.h"
#include "oruhost/host/BoxResponder.h"
#include "oruhost/host/HostError.h"
#include "oruhost/host/TextFormat.h"
#include "oruhost/system/FilePath.h"
#include "windows.h"

namespace {

// The plug-in exports to a path of this extension, in lower case.
bool IsExportPath(const std::string& path) {
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".xml") == 0;
}

// A text of the plug-in's bytes as --raw shows it: every byte past ASCII as
// \xHH, since the page shows UTF-8.
std::string ShownBytes(const std::string& text) {
  std::string shown;
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      shown += c;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    shown += escaped;
  }
  return shown;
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
      options_,
      [this](const std::string& line) {
        if (captured_)
          captured_->push_back(line);
        else
          Output(line);
      },
      [this](const std::string& line) {
        if (!captured_) Output(line);
      });
  if (project_.empty())
    RunCommands(session, {{"new"}, {"show", "0"}});
  else if (RunCommands(session, {{"open", project_}}))
    RunCommands(session, {{"show", "0"}});
  else
    project_.clear();  // Save has no file to save to
  MarkSaved(session);
  Redraw(session);
  for (;;) {
    std::unique_lock<std::mutex> lock(mutex_);
    tasksWaiting_.wait(lock, [this] { return stopped_ || quitAsked_ || !tasks_.empty(); });
    if (stopped_) break;
    if (quitAsked_ && tasks_.empty()) {
      quitAsked_ = false;
      lock.unlock();
      if (MayQuit(session)) break;
      Redraw(session);
      continue;
    }
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task.first(session);
    Redraw(session);
    task.second->set_value();
  }
  const int status = session.End();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    view_.ended = true;
    Changed();
  }
  Stop();
  return hostError_ ? kSessionError : status;
}

void UiBridge::Stop() {
  std::lock_guard<std::mutex> lock(mutex_);
  stopped_ = true;
  tasks_.clear();  // their callers see the broken promise
  tasksWaiting_.notify_all();
  answered_.notify_all();
  changed_.notify_all();
}

void UiBridge::Quit() {
  std::lock_guard<std::mutex> lock(mutex_);
  quitAsked_ = true;
  tasksWaiting_.notify_all();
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

bool UiBridge::Spin(int id, bool up) {
  return OnHost([=](Session& session) { RunCommands(session, {{"spin", std::to_string(id), up ? "up" : "down"}}); });
}

bool UiBridge::SetKernelValue(const std::string& id, const std::string& key, const std::string& value) {
  return OnHost([=](Session& session) { RunCommands(session, {{"kernel", "set", id, key, value}}); });
}

bool UiBridge::RunCommands(Session& session, const std::vector<std::vector<std::string>>& commands) {
  std::vector<SessionCommand> parsed;
  for (const auto& words : commands)
    parsed.push_back({0, words});
  return session.Run(parsed);
}

// Each toolbar item is the session command of its name; the ones that
// take the settings first take what the form shows.
void UiBridge::RunToolbar(Session& session, const std::string& name, const std::string& path) {
  const bool takesPath = name == "open" || name == "save-as" || name == "export" || name == "generate";
  if (takesPath && path.empty()) {
    Mistake("'" + name + "' needs a path on this machine: give it in the path field");
    return;
  }
  if (name == "new") {
    RunCommands(session, {{"new"}, {"show", "0"}});
    project_.clear();
    MarkSaved(session);
  } else if (name == "open") {
    if (RunCommands(session, {{"open", path}, {"show", "0"}})) project_ = path;
    MarkSaved(session);
  } else if (name == "save" && project_.empty()) {
    Mistake("the project has no file yet: give a path and use Save as…");
  } else if (name == "save" || name == "save-as") {
    Save(session, name == "save" ? project_ : path);
  } else if (name == "export") {
    if (!IsExportPath(path))
      Mistake("Export… writes an .xml file, not '" + path + "'");
    else
      RunCommands(session, {{"save", path}});
  } else if (name == "check") {
    RunCommands(session, {{"check"}});
  } else if (name == "generate") {
    RunCommands(session, {{"generate", path}});
  } else {
    Mistake("unknown command '" + name + "'");
  }
}

bool UiBridge::Save(Session& session, const std::string& path) {
  const int failures = session.PluginFailures();
  if (!session.Run({{0, {"save", path}}}) || session.PluginFailures() != failures) return false;
  project_ = path;
  MarkSaved(session);
  return true;
}

bool UiBridge::MayQuit(Session& session) {
  if (!View().modified) return true;
  const int answer = AskPerson("The project has changes that are not saved. Save them before quitting?",
                               MB_YESNOCANCEL | MB_ICONWARNING);
  if (answer == IDNO) return true;
  if (answer != IDYES) return false;
  if (project_.empty()) {
    Mistake("the project has no file yet: give a path and use Save as…, then quit");
    return false;
  }
  return Save(session, project_);
}

void UiBridge::Mistake(const std::string& message) {
  hostError_ = true;
  Output("oruhost: " + message);
}

// The form's picture and the kernel objects; a picture that cannot be
// drawn (no form shown) is no mistake of the person's.
void UiBridge::Redraw(Session& session) {
  Host& host = session.Driven();
  const std::string file = pictures_.Path() + "/form.svg";
  std::string svg;
  try {
    host.PictureForm(file);
    std::ifstream in(FilePath(file), std::ios::binary);
    svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const HostError&) {
  }
  std::vector<UiKernelObject> kernel = KernelRows(host);
  const std::vector<std::string> dump = DumpLines(session);
  const std::string fingerprint = Fingerprint(dump, kernel);
  std::lock_guard<std::mutex> lock(mutex_);
  view_.form = svg;
  view_.kernel = std::move(kernel);
  view_.project = project_;
  view_.upDowns = UpDownIds(dump);
  view_.modified = fingerprint != savedFingerprint_;
  Changed();
}

void UiBridge::MarkSaved(Session& session) {
  savedFingerprint_ = Fingerprint(DumpLines(session), KernelRows(session.Driven()));
}

std::vector<std::string> UiBridge::DumpLines(Session& session) {
  std::vector<std::string> lines;
  captured_ = &lines;
  try {
    session.Driven().DumpForm();
  } catch (const HostError&) {
  }
  captured_ = nullptr;
  return lines;
}

int UiBridge::AskPerson(const std::string& text, unsigned int type) {
  std::unique_lock<std::mutex> lock(mutex_);
  view_.box = {true, ++boxes_, options_.raw ? ShownBytes(text) : text, BoxIconName(type), BoxButtons(type)};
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
  view_.output.push_back(options_.raw ? ShownBytes(line) : line);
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
  return view_.version > seen;
}
