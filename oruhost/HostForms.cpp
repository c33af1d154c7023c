// The host's form commands: the forms the plug-in has, the one shown in the
// frame, and a user's clicks and typing in it.
#include "oruhost/Host.h"

#include <vector>

#include "oruhost/HostError.h"
#include "oruhost/TextFormat.h"
#include "oruhost/WindowTree.h"

namespace {

std::string HandleText(HWND window) { return std::to_string(reinterpret_cast<uintptr_t>(window)); }

std::string ControlName(int id) { return "control " + std::to_string(id); }

}  // namespace

int Host::Execute(uint32_t code, uint32_t index, void* record) {
  const int answer = library_.Entry<ExecuteCommandFn>(kExecuteCommand)(code, index, record);
  PrintCall("ExecuteCommand " + std::to_string(code), answer);
  return answer;
}

std::vector<Host::FormEntry> Host::Forms() {
  int32_t count = 0;
  Execute(kCmdFormCount, 0, &count);
  std::vector<FormEntry> forms;
  for (int32_t index = 0; index < count; ++index) {
    std::vector<char> name(kFormNameSize, '\0');
    TARNpFormInfo info = {nullptr, name.data(), 0, 0, 0};
    if (!Execute(kCmdFormInfo, static_cast<uint32_t>(index), &info))
      continue;
    info.name = nullptr;  // the buffer goes; the entry keeps the name
    forms.push_back({index, ShowPluginText(BoundedText(name.data(), name.size()), options_.raw), info});
  }
  return forms;
}

void Host::ListForms() {
  for (const FormEntry& form : Forms())
    Print("form " + std::to_string(form.index) + " " + QuoteValue(form.name) + " window=" +
          HandleText(form.info.window) + " values=" + std::to_string(form.info.value1) + "," +
          std::to_string(form.info.value2) + "," + std::to_string(form.info.value3));
}

// A form that does not exist is a mistake of the session; the message names
// the forms there are.
void Host::ShowForm(uint32_t index) {
  std::vector<char> name(kFormNameSize, '\0');
  TARNpFormInfo info = {nullptr, name.data(), 0, 0, 0};
  if (!Execute(kCmdFormInfo, index, &info) || !info.window) {
    std::string there;
    for (const FormEntry& form : Forms())
      there += (there.empty() ? "" : ", ") + std::to_string(form.index) + " " + QuoteValue(form.name);
    throw HostError("the plug-in has no form " + std::to_string(index) + "; " +
                    (there.empty() ? "it has none until 'new' or 'open'" : "its forms: " + there));
  }
  shownForm_ = info.window;
  Execute(kCmdShowForm, index, nullptr);
}

HWND Host::ShownForm() const {
  if (!shownForm_ || !IsWindow(shownForm_))
    throw HostError("no form is shown; show one with 'show N' ('forms' lists them)");
  return shownForm_;
}

void Host::DumpForm() const {
  for (const std::string& line : DumpWindowTree(ShownForm(), options_.raw))
    Print(line);
}

HWND Host::UsableControl(int id, const char* className, const char* command) const {
  const HWND form = ShownForm();
  const HWND control = FindControl(form, id);
  if (!control)
    throw HostError("the shown form has no " + ControlName(id) + "; 'dump' lists its controls");
  if (!IsWindowClass(control, className))
    throw HostError(ControlName(id) + " is of class '" + WindowClassName(control) + "'; '" + command +
                    "' takes a control of class '" + className + "'");
  // A user reaches a control only when it and every window around it is shown and enabled.
  for (HWND window = control; window && window != form; window = GetParent(window)) {
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    if (style & WS_DISABLED)
      throw HostError(ControlName(id) + " is disabled, a user cannot use it; 'dump' shows the form's state");
    if (!(style & WS_VISIBLE))
      throw HostError(ControlName(id) + " is hidden, a user cannot use it; 'dump' shows the form's state");
  }
  return control;
}

void Host::ClickControl(int id) { SendMessageA(UsableControl(id, WC_BUTTONA, "click"), BM_CLICK, 0, 0); }

void Host::TypeText(int id, const std::string& text) {
  const HWND edit = UsableControl(id, WC_EDITA, "type");
  std::string typed;
  if (!PluginTextFromUtf8(text, typed))
    throw HostError("the text " + QuoteText(text) + " has characters that code page 932 cannot hold");
  SetFocus(edit);
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
  // The user tabs out: the edit loses the focus and tells its parent.
  SetFocus(ShownForm());
}

void Host::CommitForm() { Execute(kCmdCommitForm, 0, nullptr); }

void Host::StepBack() {
  Execute(kCmdStepBack, 0, nullptr);
  shownForm_ = nullptr;
}
