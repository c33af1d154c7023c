// oruhost.exe ui, the real frame window, driven from another process as a
// person drives it: mouse clicks and keys posted to the form's controls, the
// menu's commands posted to the frame, the message boxes answered by their
// buttons. What it saves must be what the same session of commands saves.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ReadAll.h"
#include "TempDir.h"
#include "oruhost/system/WindowPicture.h"
#include "oruhost/ui/UiMenuCommands.h"

namespace {

// A generous bound on how long the window may take: not a measurement.
constexpr auto kPatience = std::chrono::seconds(60);

std::string OruhostPath() {
  char directory[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, directory);
  return std::string(directory) + "\\oruhost.exe";
}

// True once until() holds, false when it did not within the patience.
bool WaitFor(const std::function<bool()>& until) {
  const auto end = std::chrono::steady_clock::now() + kPatience;
  while (!until()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// oruhost.exe with these arguments, its output into a file.
class Oruhost {
public:
  Oruhost(const std::string& arguments, const std::string& output) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    out_ = CreateFileA(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = out_;
    startup.hStdError = out_;
    std::string command = "\"" + OruhostPath() + "\" " + arguments;
    started_ = CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process_);
  }
  ~Oruhost() {
    if (started_ && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 99);
    if (started_) {
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
    CloseHandle(out_);
  }
  bool Started() const { return started_; }
  DWORD Id() const { return process_.dwProcessId; }
  bool Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
  // The exit status, or -1 when it did not end within the patience.
  int Wait() const {
    DWORD status = 0;
    if (WaitForSingleObject(process_.hProcess, 60000) != WAIT_OBJECT_0) return -1;
    GetExitCodeProcess(process_.hProcess, &status);
    return static_cast<int>(status);
  }

private:
  HANDLE out_ = INVALID_HANDLE_VALUE;
  PROCESS_INFORMATION process_ = {};
  bool started_ = false;
};

struct WindowSearch {
  DWORD process;
  std::function<bool(HWND)> wanted;
  HWND found = nullptr;
};

BOOL CALLBACK TopLevel(HWND window, LPARAM search) {
  auto* s = reinterpret_cast<WindowSearch*>(search);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != s->process || !IsWindowVisible(window) || !s->wanted(window)) return TRUE;
  s->found = window;
  return FALSE;
}

// A shown top-level window of the process that is wanted.
HWND FindTopLevel(DWORD process, std::function<bool(HWND)> wanted) {
  WindowSearch search{process, std::move(wanted)};
  EnumWindows(TopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string TextOf(HWND window) {
  char text[1 << 16] = {};
  DWORD_PTR length = 0;
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 5000, &length);
  return std::string(text, length);
}

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

BOOL CALLBACK Descendant(HWND window, LPARAM search) {
  auto* s = reinterpret_cast<WindowSearch*>(search);
  if (!s->wanted(window)) return TRUE;
  s->found = window;
  return FALSE;
}

HWND FindDescendant(HWND parent, std::function<bool(HWND)> wanted) {
  WindowSearch search{0, std::move(wanted)};
  EnumChildWindows(parent, Descendant, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND Control(HWND frame, int id) {
  return FindDescendant(frame, [id](HWND window) { return GetDlgCtrlID(window) == id; });
}

// A message box of the process: a dialog with the box's text control.
HWND MessageBoxOf(DWORD process) {
  return FindTopLevel(process,
                      [](HWND window) { return ClassOf(window) == "#32770" && GetDlgItem(window, 0xFFFF) != nullptr; });
}

// The mouse pressed and let go at a point of the control (its middle by default).
void PostClick(HWND control, int y = -1) {
  RECT rect;
  GetClientRect(control, &rect);
  const LPARAM point = MAKELPARAM(rect.right / 2, y < 0 ? rect.bottom / 2 : y);
  PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageA(control, WM_LBUTTONUP, 0, point);
}

void PostKey(HWND control, UINT key) {
  PostMessageA(control, WM_KEYDOWN, key, 1);
  PostMessageA(control, WM_KEYUP, key, 0xC0000001);
}

void PostText(HWND control, const std::string& text) {
  for (char c : text) PostMessageA(control, WM_CHAR, static_cast<unsigned char>(c), 1);
}

bool IsChecked(HWND button) {
  DWORD_PTR state = 0;
  SendMessageTimeoutA(button, BM_GETCHECK, 0, 0, SMTO_BLOCK, 5000, &state);
  return state == BST_CHECKED;
}

class UiWindowTest : public testing::Test {
protected:
  // The frame of oruhost ui once its form is shown.
  HWND Frame(const Oruhost& host) {
    HWND frame = nullptr;
    WaitFor([&] {
      frame = FindTopLevel(host.Id(), [](HWND window) { return TextOf(window) == "oruhost"; });
      return frame && Control(frame, 1004);
    });
    return frame;
  }
  HWND Pane(HWND frame) {
    return FindDescendant(frame,
                          [frame](HWND window) { return GetParent(window) == frame && ClassOf(window) == "Edit"; });
  }
  // Answers the box the process shows with this button.
  bool AnswerBox(DWORD process, int button, std::string* text = nullptr) {
    HWND box = nullptr;
    if (!WaitFor([&] { return (box = MessageBoxOf(process)) != nullptr; })) return false;
    if (text) *text = TextOf(GetDlgItem(box, 0xFFFF));
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
    return WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); });
  }
  bool PaneHas(HWND frame, const std::string& text) {
    return WaitFor([&] { return TextOf(Pane(frame)).find(text) != std::string::npos; });
  }

  TempDir dir;
};

TEST_F(UiWindowTest, TheMenuAndKeysSaveWhatTheSessionSaves) {
  const std::string start = dir.Native("start.3cf"), served = dir.Native("served.3cf"), typed = dir.Native("typed.3cf");
  {
    Oruhost create("--lang 1033 -c \"new; save " + start + "\"", dir.Native("create.txt"));
    ASSERT_EQ(create.Wait(), 0) << ReadAll(dir.Native("create.txt"));
  }
  ASSERT_TRUE(CopyFileA(start.c_str(), served.c_str(), TRUE));
  Oruhost host("--lang 1033 ui \"" + served + "\"", dir.Native("ui.txt"));
  ASSERT_TRUE(host.Started());
  const HWND frame = Frame(host);
  ASSERT_NE(frame, nullptr) << ReadAll(dir.Native("ui.txt"));
  ASSERT_NE(Pane(frame), nullptr);
  EXPECT_NE(GetMenu(frame), nullptr);

  const HWND use = Control(frame, 1004);
  PostClick(use);
  ASSERT_TRUE(WaitFor([&] { return IsChecked(use); }));
  // Turning it off asks; No leaves it on.
  PostClick(use);
  std::string question;
  ASSERT_TRUE(AnswerBox(host.Id(), IDNO, &question));
  EXPECT_NE(question.find("cleared"), std::string::npos) << question;
  EXPECT_TRUE(IsChecked(use));

  const HWND mtu = Control(frame, 1009);
  PostClick(mtu);
  PostMessageA(mtu, EM_SETSEL, 0, -1);
  PostText(mtu, "185");
  PostKey(mtu, VK_TAB);
  ASSERT_TRUE(WaitFor([&] { return TextOf(mtu) == "185"; }));
  const HWND rpa = Control(frame, 1012);
  RECT arrows;
  GetClientRect(rpa, &arrows);
  PostClick(rpa, arrows.bottom * 3 / 4);
  ASSERT_TRUE(WaitFor([&] { return TextOf(Control(frame, 1011)) == "840"; }));

  PostMessageA(frame, WM_COMMAND, kUiMenuSave, 0);
  ASSERT_TRUE(PaneHas(frame, "= SaveProject 1")) << TextOf(Pane(frame));
  const char* picture = std::getenv("WISP_UI_WINDOW_PICTURE");
  ASSERT_NE(picture, nullptr) << "the test names the window's picture in WISP_UI_WINDOW_PICTURE";
  // Brought to the top, the window is painted by its own process in its own time: captured once it was.
  std::string error;
  WriteWindowPicture(frame, picture, error);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_TRUE(WriteWindowPicture(frame, picture, error)) << error;
  // Saved: closing asks nothing.
  PostMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_EQ(host.Wait(), 0) << ReadAll(dir.Native("ui.txt"));

  Oruhost session("--lang 1033 -c \"open " + start +
                      "; show 0; click 1004; answer no; click 1004; type 1009 185; "
                      "spin 1012 down; commit; save " +
                      typed + "\"",
                  dir.Native("session.txt"));
  ASSERT_EQ(session.Wait(), 0) << ReadAll(dir.Native("session.txt"));
  EXPECT_NE(ReadAll(served).find("<CFG_WISP_MTU>185</CFG_WISP_MTU>"), std::string::npos);
  EXPECT_EQ(ReadAll(served), ReadAll(typed));
}

TEST_F(UiWindowTest, ClosingWithChangesNotSavedAsks) {
  const std::string project = dir.Native("p.3cf");
  {
    Oruhost create("--lang 1033 -c \"new; save " + project + "\"", dir.Native("create.txt"));
    ASSERT_EQ(create.Wait(), 0) << ReadAll(dir.Native("create.txt"));
  }
  const std::string saved = ReadAll(project);
  Oruhost host("--lang 1033 ui \"" + project + "\"", dir.Native("ui.txt"));
  const HWND frame = Frame(host);
  ASSERT_NE(frame, nullptr) << ReadAll(dir.Native("ui.txt"));
  PostClick(Control(frame, 1004));
  ASSERT_TRUE(WaitFor([&] { return IsChecked(Control(frame, 1004)); }));

  PostMessageA(frame, WM_CLOSE, 0, 0);
  std::string question;
  ASSERT_TRUE(AnswerBox(host.Id(), IDCANCEL, &question));
  EXPECT_NE(question.find("not saved"), std::string::npos) << question;
  EXPECT_TRUE(host.Running());
  PostMessageA(frame, WM_COMMAND, kUiMenuCheck, 0);
  EXPECT_TRUE(PaneHas(frame, "= CheckSettings true")) << TextOf(Pane(frame));
  PostMessageA(frame, WM_COMMAND, kUiMenuExit, 0);
  ASSERT_TRUE(AnswerBox(host.Id(), IDNO));
  EXPECT_EQ(host.Wait(), 0) << ReadAll(dir.Native("ui.txt"));
  EXPECT_EQ(ReadAll(project), saved);
}

}  // namespace
