// The message log of the window tests.
#include "MessageLog.h"

#include <map>

namespace {

// Turns the messages that windows receive into readable lines for the tests to compare. Messages
// of logging windows and of subclassed ones arrive at LoggedProc, which has the current log record
// them and then passes them to the window's former procedure, the deltaPos callback or the default
// handling. A window procedure is a plain function without an object, so the current log, the
// window names and the former procedures are shared by the whole file. One log records at a time:
// a new one takes over, and when it is destroyed an earlier one does not resume.
MessageLog* activeLog = nullptr;
std::map<HWND, std::string> names;
// Filled by Watch alone. An entry marks a window as subclassed, and its messages must go on to the
// procedure stored here.
std::map<HWND, WNDPROC> originals;

const std::map<UINT, const char*>& MessageNames() {
  static const std::map<UINT, const char*> table = {
      {WM_CREATE, "WM_CREATE"},
      {WM_DESTROY, "WM_DESTROY"},
      {WM_MOVE, "WM_MOVE"},
      {WM_SIZE, "WM_SIZE"},
      {WM_ACTIVATE, "WM_ACTIVATE"},
      {WM_SETFOCUS, "WM_SETFOCUS"},
      {WM_KILLFOCUS, "WM_KILLFOCUS"},
      {WM_ENABLE, "WM_ENABLE"},
      {WM_SETTEXT, "WM_SETTEXT"},
      {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
      {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
      {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
      {WM_NCCREATE, "WM_NCCREATE"},
      {WM_NCDESTROY, "WM_NCDESTROY"},
      {WM_INITDIALOG, "WM_INITDIALOG"},
      {WM_COMMAND, "WM_COMMAND"},
      {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
      {WM_LBUTTONUP, "WM_LBUTTONUP"},
      {BM_CLICK, "BM_CLICK"},
      {WM_NOTIFY, "WM_NOTIFY"},
      {WM_VSCROLL, "WM_VSCROLL"},
      {WM_HSCROLL, "WM_HSCROLL"},
      {WM_KEYDOWN, "WM_KEYDOWN"},
      {WM_KEYUP, "WM_KEYUP"},
      {WM_CHAR, "WM_CHAR"},
      {WM_NEXTDLGCTL, "WM_NEXTDLGCTL"},
      {WM_SETFONT, "WM_SETFONT"},
  };
  return table;
}

std::string NotificationName(HWND control, WORD code) {
  // Starts empty, so that a handle without a class, such as the null one of a menu command, ends
  // in the plain number below.
  char className[32] = "";
  GetClassNameA(control, className, sizeof className);
  std::string kind = className;
  // Notification codes are numbered per control class, so the class has to be known before a code
  // can be given a name.
  if (kind == WC_BUTTONA && code == BN_CLICKED) return "BN_CLICKED";
  if (kind == WC_EDITA) {
    switch (code) {
      case EN_SETFOCUS: return "EN_SETFOCUS";
      case EN_KILLFOCUS: return "EN_KILLFOCUS";
      case EN_CHANGE: return "EN_CHANGE";
      case EN_UPDATE: return "EN_UPDATE";
      case EN_MAXTEXT: return "EN_MAXTEXT";
      default: break;
    }
  }
  return std::to_string(code);
}

}  // namespace

const char* MessageLog::kClassName = "LoggedWindow";

MessageLog::MessageLog(std::set<UINT> messages) : messages_(std::move(messages)) {
  activeLog = this;
  WNDCLASSA windowClass{};
  // The class stays registered after a log is gone and later logs reuse it; registering the same
  // name again would fail.
  if (!GetClassInfoA(nullptr, kClassName, &windowClass)) {
    windowClass.lpfnWndProc = LoggedProc;
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
  }
}

MessageLog::~MessageLog() { activeLog = nullptr; }

// rect holds edges while CreateWindowExA takes a size, so {0, 0, 800, 600} gives a window 800 wide
// and 600 high.
HWND MessageLog::Create(const std::string& name, DWORD style, HWND parent, int id, RECT rect) {
  // The name rides in the creation parameter, so that WM_NCCREATE has it.
  return CreateWindowExA(0, kClassName, name.c_str(), style, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr,
                         const_cast<char*>(name.c_str()));
}

void MessageLog::Watch(HWND window, const std::string& name) {
  // The name goes in before the procedure is replaced, so the first recorded line already has it.
  // Watch a window once, and none made by Create: LoggedProc would be stored as its own former
  // procedure and call itself without end.
  names[window] = name;
  originals[window] =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LoggedProc)));
}

std::vector<std::string> MessageLog::Take() {
  std::vector<std::string> lines;
  // Swapping empties the log, so each call returns just the lines since the last one.
  lines.swap(lines_);
  return lines;
}

std::string MessageLog::NameOf(HWND window) const {
  auto found = names.find(window);
  return found != names.end() ? found->second : "?";
}

void MessageLog::Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (messages_.count(message) == 0) return;
  auto name = MessageNames().find(message);
  // A message missing from the table is written as its number.
  std::string line = NameOf(window) + " " + (name != MessageNames().end() ? name->second : std::to_string(message));
  // lParam is the control; its class gives the notification's name.
  if (message == WM_COMMAND)
    line +=
        " " + std::to_string(LOWORD(wParam)) + " " + NotificationName(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
  // The code is read through the NMHDR that starts every notification; only for this code is
  // lParam the larger NMUPDOWN.
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == UDN_DELTAPOS) {
    const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
    line += " " + std::to_string(wParam) + " UDN_DELTAPOS pos " + std::to_string(change->iPos) + " delta " +
            std::to_string(change->iDelta);
  }
  // Activation by a mouse click is written as WA_ACTIVE too.
  if (message == WM_ACTIVATE) line += LOWORD(wParam) == WA_INACTIVE ? " WA_INACTIVE" : " WA_ACTIVE";
  if (message == WM_VSCROLL || message == WM_HSCROLL)
    line += LOWORD(wParam) == SB_ENDSCROLL ? std::string(" SB_ENDSCROLL")
                                           : " SB_THUMBPOSITION " + std::to_string(static_cast<short>(HIWORD(wParam)));
  lines_.push_back(line);
}

LRESULT CALLBACK MessageLog::LoggedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Windows of the logging class carry their name in the creation parameter; a subclassed window
  // may have something else there.
  if (message == WM_NCCREATE && originals.count(window) == 0) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    if (create->lpCreateParams != nullptr) names[window] = static_cast<const char*>(create->lpCreateParams);
  }
  // Recorded before it is handled, so a message stands ahead of those it sets off, as
  // WM_NEXTDLGCTL does before the focus changes.
  if (activeLog != nullptr) activeLog->Record(window, message, wParam, lParam);
  auto original = originals.find(window);
  if (original != originals.end()) return CallWindowProcA(original->second, window, message, wParam, lParam);
  // Reached by windows that were not subclassed; without a callback the default handling answers.
  if (message == WM_NOTIFY && activeLog != nullptr && activeLog->deltaPos &&
      reinterpret_cast<const NMHDR*>(lParam)->code == UDN_DELTAPOS)
    return activeLog->deltaPos(reinterpret_cast<NMUPDOWN*>(lParam));
  return DefWindowProcA(window, message, wParam, lParam);
}

testing::AssertionResult SameSequence(const std::vector<std::string>& expected,
                                      const std::vector<std::string>& actual) {
  // Going by the longer list makes a missing or an extra line a difference, shown as "(nothing)"
  // on the shorter side.
  size_t count = std::max(expected.size(), actual.size());
  for (size_t i = 0; i < count; ++i) {
    std::string want = i < expected.size() ? expected[i] : "(nothing)";
    std::string got = i < actual.size() ? actual[i] : "(nothing)";
    if (want != got) {
      std::string all;
      for (const std::string& line : actual) all += (all.empty() ? "" : ", ") + line;
      return testing::AssertionFailure() << "message " << i << ": expected " << want << ", got " << got
                                         << " (all: " << all << ")";
    }
  }
  return testing::AssertionSuccess();
}
