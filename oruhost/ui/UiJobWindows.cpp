// oruhost ui on Windows: the host's real frame window with the menu of the
// page's toolbar, an output pane below the form, and the message loop. The
// message boxes are the system's, answered by the person.
#include "oruhost/ui/UiJob.h"

#include <windows.h>

#include <commdlg.h>
#include <shlobj.h>

#include "afxwnd.h"
#include "oruhost/host/BoxHook.h"
#include "oruhost/cli/Session.h"
#include "oruhost/ui/UiMenuCommands.h"
#include "oruhost/ui/UiProject.h"

namespace {

// A menu item is the toolbar's item of its distance from New.
static_assert(kUiMenuGenerate - kUiMenuNew == static_cast<int>(UiCommand::kGenerate), "the menu follows UiCommand");

const wchar_t kWindowProperty[] = L"oruhost.ui";
constexpr int kPaneHeight = 120;
constexpr int kMargin = 8;       // around the form's controls
constexpr int kNarrowest = 480;  // the window's client width at least

std::wstring Wide(const std::string& text) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
  return wide;
}

std::string Utf8(const std::wstring& text) {
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &utf8[0], length, nullptr, nullptr);
  return utf8;
}

HMENU NewMenu() {
  const HMENU file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, kUiMenuNew, L"&New\tCtrl+N");
  AppendMenuW(file, MF_STRING, kUiMenuOpen, L"&Open…\tCtrl+O");
  AppendMenuW(file, MF_STRING, kUiMenuSave, L"&Save\tCtrl+S");
  AppendMenuW(file, MF_STRING, kUiMenuSaveAs, L"Save &as…");
  AppendMenuW(file, MF_STRING, kUiMenuExport, L"&Export…");
  AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(file, MF_STRING, kUiMenuExit, L"E&xit");
  const HMENU project = CreatePopupMenu();
  AppendMenuW(project, MF_STRING, kUiMenuCheck, L"&Check\tF7");
  AppendMenuW(project, MF_STRING, kUiMenuGenerate, L"&Generate…");
  const HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(project), L"&Project");
  return bar;
}

HACCEL NewAccelerators() {
  ACCEL keys[] = {{FCONTROL | FVIRTKEY, 'N', kUiMenuNew},
                  {FCONTROL | FVIRTKEY, 'O', kUiMenuOpen},
                  {FCONTROL | FVIRTKEY, 'S', kUiMenuSave},
                  {FVIRTKEY, VK_F7, kUiMenuCheck}};
  return CreateAcceleratorTableW(keys, sizeof keys / sizeof *keys);
}

struct FindFrame {
  HWND found = nullptr;
  static BOOL CALLBACK Each(HWND window, LPARAM self) {
    wchar_t title[16] = {};
    GetWindowTextW(window, title, 16);
    if (std::wstring(title) != L"oruhost") return TRUE;
    reinterpret_cast<FindFrame*>(self)->found = window;
    return FALSE;
  }
};

// The host's frame: the top-level window of this thread named oruhost.
HWND HostFrameWindow() {
  FindFrame find;
  EnumThreadWindows(GetCurrentThreadId(), FindFrame::Each, reinterpret_cast<LPARAM>(&find));
  return find.found;
}

class UiWindow {
public:
  UiWindow(const HostOptions& options, const std::string& project, const LineSink& print, const LineSink& errors)
      : project_(
            options,
            [this](const std::string& line) {
              print_(line);
              Output(line);
            },
            [this](const std::string& line) {
              errors_(line);
              Output(line);
            }),
        opened_(project),
        print_(print),
        errors_(errors) {}

  int Run();

private:
  static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int command);
  void RunItem(int command);
  bool MayQuit();
  std::string AskPath(int command);
  HWND Form() const;
  static BOOL CALLBACK AddToContent(HWND control, LPARAM content);
  void Layout();
  void OnSize();
  void Output(const std::string& line);

  UiProject project_;
  std::string opened_;  // the project opened at the start; empty for a new one
  LineSink print_;
  LineSink errors_;
  HWND frame_ = nullptr;
  HWND pane_ = nullptr;
  WNDPROC frameProc_ = nullptr;  // the frame's own, which every other message goes to
  std::wstring shown_;           // the output so far, for the pane
  bool quitting_ = false;
};

int UiWindow::Run() {
  project_.OpenOrNew(opened_);
  frame_ = HostFrameWindow();
  if (!frame_) {
    errors_("oruhost: the host's window is not there; the plug-in did not start");
    project_.End();
    return kSessionError;
  }
  // The person answers the plug-in's boxes.
  RemoveBoxHook();
  SetMenu(frame_, NewMenu());
  pane_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                          WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0, 0, 0,
                          frame_, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The form's own font, as a dialog's controls have it.
  const LRESULT font = Form() ? SendMessageW(Form(), WM_GETFONT, 0, 0) : 0;
  SendMessageW(pane_, WM_SETFONT,
               font ? static_cast<WPARAM>(font) : reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  SetWindowTextW(pane_, shown_.c_str());
  SetPropW(frame_, kWindowProperty, this);
  frameProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(frame_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&UiWindow::FrameProc)));
  Layout();
  ShowWindow(frame_, SW_SHOW);
  SetForegroundWindow(frame_);
  const HACCEL keys = NewAccelerators();
  MSG message;
  while (!quitting_ && GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (TranslateAcceleratorA(frame_, keys, &message)) continue;
    if (CWnd::WalkPreTranslateTree(frame_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  DestroyAcceleratorTable(keys);
  SetWindowLongPtrW(frame_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(frameProc_));
  RemovePropW(frame_, kWindowProperty);
  return project_.End();
}

LRESULT CALLBACK UiWindow::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = static_cast<UiWindow*>(GetPropW(window, kWindowProperty));
  return self->OnMessage(message, wParam, lParam);
}

LRESULT UiWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (lParam == 0 && LOWORD(wParam) >= kUiMenuNew && LOWORD(wParam) <= kUiMenuExit) {
        OnCommand(LOWORD(wParam));
        return 0;
      }
      break;
    case WM_CLOSE: OnCommand(kUiMenuExit); return 0;
    case WM_SIZE: OnSize(); return 0;
    default: break;
  }
  return CallWindowProcW(frameProc_, frame_, message, wParam, lParam);
}

void UiWindow::OnCommand(int command) {
  if (command == kUiMenuExit)
    quitting_ = MayQuit();
  else
    RunItem(command);
  Layout();
}

// The menu's items, as the page's toolbar; the ones that take a path ask
// for it.
void UiWindow::RunItem(int command) {
  if (command == kUiMenuSave && project_.Path().empty()) command = kUiMenuSaveAs;
  const UiCommand item = static_cast<UiCommand>(command - kUiMenuNew);
  const std::string path = TakesPath(item) ? AskPath(command) : "";
  if (TakesPath(item) && path.empty()) return;
  const std::string mistake = project_.Command(item, path);
  if (!mistake.empty()) MessageBoxW(frame_, Wide(mistake).c_str(), L"oruhost", MB_OK | MB_ICONERROR);
}

bool UiWindow::MayQuit() {
  return project_.MayQuit(
      [this](const std::string& text, unsigned int type) {
        return MessageBoxW(frame_, Wide(text).c_str(), L"oruhost", type);
      },
      [this] {
        const std::string path = AskPath(kUiMenuSaveAs);
        return !path.empty() && project_.SaveTo(path);
      });
}

// The system's file dialogs; a directory for Generate…. Empty when the
// person cancels.
std::string UiWindow::AskPath(int command) {
  if (command == kUiMenuGenerate) {
    BROWSEINFOW browse = {};
    browse.hwndOwner = frame_;
    browse.lpszTitle = L"Generate the sources into";
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&browse);
    if (!chosen) return "";
    wchar_t path[MAX_PATH] = {};
    const bool found = SHGetPathFromIDListW(chosen, path);
    CoTaskMemFree(chosen);
    return found ? Utf8(path) : "";
  }
  const bool isExport = command == kUiMenuExport;
  wchar_t path[MAX_PATH] = {};
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = frame_;
  dialog.lpstrFilter = isExport ? L"Exported settings (*.xml)\0*.xml\0" : L"Projects (*.3cf)\0*.3cf\0All files\0*.*\0";
  dialog.lpstrFile = path;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrDefExt = isExport ? L"xml" : L"3cf";
  if (command == kUiMenuOpen) {
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    return GetOpenFileNameW(&dialog) ? Utf8(path) : "";
  }
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
  return GetSaveFileNameW(&dialog) ? Utf8(path) : "";
}

HWND UiWindow::Form() const {
  for (HWND child = GetWindow(frame_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (child != pane_ && IsWindowVisible(child)) return child;
  }
  return nullptr;
}

BOOL CALLBACK UiWindow::AddToContent(HWND control, LPARAM content) {
  auto* around = reinterpret_cast<RECT*>(content);
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetAncestor(control, GA_ROOT), reinterpret_cast<POINT*>(&rect), 2);
  UnionRect(around, around, &rect);
  return TRUE;
}

// The frame sized to the form's controls with the pane below them.
void UiWindow::Layout() {
  RECT content = {0, 0, 0, 0};
  if (const HWND form = Form()) EnumChildWindows(form, AddToContent, reinterpret_cast<LPARAM>(&content));
  const int width = content.right + kMargin > kNarrowest ? content.right + kMargin : kNarrowest;
  RECT outer = {0, 0, width, content.bottom + kMargin + kPaneHeight};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(frame_, GWL_STYLE)), TRUE,
                     static_cast<DWORD>(GetWindowLongPtrW(frame_, GWL_EXSTYLE)));
  SetWindowPos(frame_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  OnSize();
}

// The form above, the pane across the bottom.
void UiWindow::OnSize() {
  RECT client;
  GetClientRect(frame_, &client);
  const int paneTop = client.bottom > kPaneHeight ? client.bottom - kPaneHeight : 0;
  if (const HWND form = Form()) MoveWindow(form, 0, 0, client.right, paneTop, TRUE);
  MoveWindow(pane_, 0, paneTop, client.right, client.bottom - paneTop, TRUE);
}

void UiWindow::Output(const std::string& line) {
  const std::wstring text = Wide(line + "\r\n");
  shown_ += text;
  if (!pane_) return;
  const int end = GetWindowTextLengthW(pane_);
  SendMessageW(pane_, EM_SETSEL, end, end);
  SendMessageW(pane_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace

int RunUi(const HostOptions& options, const std::string& project, unsigned short, const LineSink& print,
          const LineSink& errors) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  UiWindow window(options, project, print, errors);
  const int status = window.Run();
  CoUninitialize();
  return status;
}
