// The host thread and what the page shows.
#include "oruhost/ui/UiBridge.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "oruhost/host/BoxResponder.h"
#include "oruhost/host/HostError.h"
#include "oruhost/host/TextFormat.h"
#include "oruhost/system/FilePath.h"
#include "oruhost/ui/UiProject.h"
#include "windows.h"

namespace {

// The toolbar's items by the names the page gives them.
const struct {
  const char* name;
  UiCommand command;
} kToolbar[] = {{"new", UiCommand::kNew},          {"open", UiCommand::kOpen},     {"save", UiCommand::kSave},
                {"save-as", UiCommand::kSaveAs},   {"export", UiCommand::kExport}, {"check", UiCommand::kCheck},
                {"generate", UiCommand::kGenerate}};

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
  for (int id : ids) buttons.push_back({id, BoxAnswerName(id)});
  return buttons;
}

UiBridge::UiBridge(const HostOptions& options, const std::string& project) : options_(options), project_(project) {
  options_.askPerson = [this](const std::string& text, unsigned int type) { return AskPerson(text, type); };
}

UiBridge::~UiBridge() { Stop(); }

int UiBridge::RunHost() {
  const LineSink output = [this](const std::string& line) { Output(line); };
  UiProject project(options_, output, output);
  project.OpenOrNew(project_);
  Redraw(project);
  for (;;) {
    std::unique_lock<std::mutex> lock(mutex_);
    tasksWaiting_.wait(lock, [this] { return stopped_ || quitAsked_ || !tasks_.empty(); });
    if (stopped_) break;
    if (quitAsked_ && tasks_.empty()) {
      quitAsked_ = false;
      lock.unlock();
      if (MayQuit(project)) break;
      Redraw(project);
      continue;
    }
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task.first(project);
    Redraw(project);
    task.second->set_value();
  }
  const int status = project.End();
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
  return OnHost([id](UiProject& project) { project.Run({{"click", std::to_string(id)}}); });
}

bool UiBridge::Key(const std::string& name) {
  return OnHost([name](UiProject& project) { project.Run({{"key", name}}); });
}

bool UiBridge::Command(const std::string& name, const std::string& path) {
  return OnHost([this, name, path](UiProject& project) { RunToolbar(project, name, path); });
}

bool UiBridge::Spin(int id, bool up) {
  return OnHost([=](UiProject& project) { project.Run({{"spin", std::to_string(id), up ? "up" : "down"}}); });
}

bool UiBridge::SetKernelValue(const std::string& id, const std::string& key, const std::string& value) {
  return OnHost([=](UiProject& project) { project.Run({{"kernel", "set", id, key, value}}); });
}

void UiBridge::RunToolbar(UiProject& project, const std::string& name, const std::string& path) {
  for (const auto& item : kToolbar) {
    if (name != item.name) continue;
    if (TakesPath(item.command) && path.empty()) {
      Mistake("'" + name + "' needs a path on this machine: give it in the path field");
      return;
    }
    const std::string mistake = project.Command(item.command, path);
    if (!mistake.empty()) Mistake(mistake);
    return;
  }
  Mistake("unknown command '" + name + "'");
}

bool UiBridge::MayQuit(UiProject& project) {
  return project.MayQuit([this](const std::string& text, unsigned int type) { return AskPerson(text, type); },
                         [this] {
                           Mistake("the project has no file yet: give a path and use Save as…, then quit");
                           return false;
                         });
}

void UiBridge::Mistake(const std::string& message) {
  hostError_ = true;
  Output("oruhost: " + message);
}

// The form's picture and the kernel objects; a picture that cannot be
// drawn (no form shown) is no mistake of the person's.
void UiBridge::Redraw(UiProject& project) {
  Host& host = project.Driven();
  const std::string file = pictures_.Path() + "/form.svg";
  std::string svg;
  try {
    host.PictureForm(file);
    std::ifstream in(FilePath(file), std::ios::binary);
    svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const HostError&) {
  }
  std::vector<UiKernelObject> kernel = KernelRows(host);
  const std::vector<std::string> dump = project.Dump();
  const bool modified = project.Modified(dump, kernel);
  std::lock_guard<std::mutex> lock(mutex_);
  view_.form = svg;
  view_.kernel = std::move(kernel);
  view_.project = project.Path();
  view_.upDowns = UpDownIds(dump);
  view_.modified = modified;
  Changed();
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
  for (const UiBoxButton& shown : view_.box.buttons) known = known || shown.id == button;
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
