// The host's form commands: the forms the plug-in has, the one shown in the
// frame, and a user's clicks, keys and typing in it.
#include "oruhost/host/Host.h"

#include <vector>

#include "oruhost/host/HostError.h"
#include "oruhost/host/HostFrame.h"
#include "oruhost/host/TextFormat.h"
#include "oruhost/host/WindowTree.h"
#include "oruhost/system/WindowPicture.h"
#include "commctrl.h"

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
    if (!Execute(kCmdFormInfo, static_cast<uint32_t>(index), &info)) continue;
    info.name = nullptr;  // the buffer goes; the entry keeps the name
    forms.push_back({index, ShowPluginText(BoundedText(name.data(), name.size()), options_.raw), info});
  }
  return forms;
}

void Host::ListForms() {
  for (const FormEntry& form : Forms())
    Print("form " + std::to_string(form.index) + " " + QuoteValue(form.name) +
          " window=" + HandleText(form.info.window) + " values=" + std::to_string(form.info.value1) + "," +
          std::to_string(form.info.value2) + "," + std::to_string(form.info.value3));
}

// A form that does not exist is a mistake of the session; the message names
// the forms there are. The form is shown in the frame that a user sees,
// shown and active, so the form's first control takes the focus.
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
  frame_->ShowWindow(SW_SHOW);
  Execute(kCmdShowForm, index, nullptr);
}

HWND Host::ShownForm() const {
  if (!shownForm_ || !IsWindow(shownForm_))
    throw HostError("no form is shown; show one with 'show N' ('forms' lists them)");
  return shownForm_;
}

void Host::DumpForm() const {
  for (const std::string& line : DumpWindowTree(ShownForm(), options_.raw)) Print(line);
}

HWND Host::UsableControl(int id, const char* className, const char* command) const {
  const HWND form = ShownForm();
  const HWND control = FindControl(form, id);
  if (!control) throw HostError("the shown form has no " + ControlName(id) + "; 'dump' lists its controls");
  if (className && !IsWindowClass(control, className))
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

// A button is clicked; any other control takes the focus as a mouse click
// gives it, an edit box with its caret after the text.
void Host::ClickControl(int id) {
  const HWND control = UsableControl(id, nullptr, "click");
  if (IsWindowClass(control, WC_BUTTONA)) {
    SendMessageA(control, BM_CLICK, 0, 0);
    return;
  }
  if (IsWindowClass(control, UPDOWN_CLASSA))
    throw HostError(ControlName(id) + " is an up-down control; 'spin " + std::to_string(id) +
                    " up|down' clicks its arrows");
  SetFocus(control);
  if (IsWindowClass(control, WC_EDITA)) {
    const int length = GetWindowTextLengthA(control);
    SendMessageA(control, EM_SETSEL, static_cast<WPARAM>(length), length);
  }
}

// As a user types: the box takes the focus as a click gives it, its text is
// selected, each character goes through the message loop (a character of
// two bytes as two WM_CHAR), then Tab moves on.
void Host::TypeText(int id, const std::string& text) {
  std::string typed;
  const std::string shown = TypeIntoBox(id, text, typed);
  if (shown != typed)
    Note("control " + std::to_string(id) + " shows " + QuoteText(ShowPluginText(shown, options_.raw)) +
         ", not the typed " + QuoteText(text));
}

std::string Host::TypeIntoBox(int id, const std::string& text, std::string& typed) {
  const HWND edit = UsableControl(id, WC_EDITA, "type");
  if (!PluginTextFromUtf8(text, typed))
    throw HostError("the text " + QuoteText(text) + " has characters that code page 932 cannot hold");
  SetFocus(edit);
  SendMessageA(edit, EM_SETSEL, 0, -1);
  for (char character : typed) Input(KeyStroke{WM_CHAR, static_cast<unsigned char>(character)});
  PressKey("tab");
  return WindowText(edit);
}

void Host::PressKey(const std::string& name) {
  const std::vector<KeyStroke> strokes = KeyStrokes(name);
  const HWND form = ShownForm();
  const HWND focus = GetFocus();
  if (!focus || (focus != form && !IsChild(form, focus)))
    throw HostError("no control of the shown form has the focus; 'click ID' gives one the focus");
  for (const KeyStroke& stroke : strokes) Input(stroke);
}

// Arrow clicks in the middle of the upper or lower half.
void Host::Spin(int id, bool up, int count) {
  const HWND upDown = UsableControl(id, UPDOWN_CLASSA, "spin");
  RECT rect;
  GetClientRect(upDown, &rect);
  const LPARAM point = MAKELPARAM(rect.right / 2, up ? rect.bottom / 4 : rect.bottom * 3 / 4);
  for (int click = 0; click < count; ++click) {
    PostMessageA(upDown, WM_LBUTTONDOWN, 0, point);
    PostMessageA(upDown, WM_LBUTTONUP, 0, point);
    RunMessageLoop();
  }
  // Then the pointer leaves, as a person's does: an up-down that took it as
  // still over an arrow (Wine's) would take a later arrow key in its box for
  // a held arrow, and step once more when its timer fires.
  PostMessageA(upDown, WM_MOUSELEAVE, 0, 0);
  RunMessageLoop();
}

// A key goes to the window that has the focus when it is typed.
void Host::Input(const KeyStroke& stroke) {
  const HWND focus = GetFocus();
  if (!focus) return;
  const ShiftState shift(stroke.shift);
  PostMessageA(focus, stroke.message, stroke.wParam, 0);
  RunMessageLoop();
}

// The message loop of the host's thread, as MFC runs it: the windows from
// the message's up to the frame may take a message (a form view's dialog
// keys), else it is translated and dispatched.
void Host::RunMessageLoop() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (CWnd::WalkPreTranslateTree(frame_->GetSafeHwnd(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void Host::PictureForm(const std::string& path) const {
  std::string error;
  if (!WriteWindowPicture(ShownForm(), path, error))
    throw HostError("cannot write the picture " + QuoteText(path) + ": " + error);
}

void Host::CommitForm() { Execute(kCmdCommitForm, 0, nullptr); }

void Host::CommitShownForm() {
  if (shownForm_ && IsWindow(shownForm_) && IsWindowVisible(shownForm_) && IsWindowEnabled(shownForm_)) CommitForm();
}

void Host::StepBack() {
  Execute(kCmdStepBack, 0, nullptr);
  shownForm_ = nullptr;
}
