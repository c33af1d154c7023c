// Dialogs from templates: the controls in template order, pixels from dialog
// units, WM_INITDIALOG once all controls exist, the dialog procedure and
// the default one.
#include <gtest/gtest.h>

#include "MessageLog.h"
#include "commctrl.h"
#include "TemplateBuilder.h"
#include "dialogfromtemplate.h"
#include "UnderWine.h"

namespace {

// Creates dialogs from templates in memory and checks the windows, messages and pixel sizes that
// result. PageTemplate supplies the bytes, the fixture's Create passes them on with a parent and a
// parameter, and RecordingDialogProc writes what it receives to this list, which is shared and so
// cleared before each fixture test. One test also hooks window creation, to see WM_INITDIALOG at
// the window procedure. The DialogUnits tests do without a template and check the arithmetic of
// MapDialogRect on bare dialog windows.
std::vector<std::string> procLog;
// Returns TRUE for what it has handled and FALSE to leave a message to the default handling. The
// texts it logs are compared word for word in the tests.
INT_PTR CALLBACK RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // Control 1006 is the last in PageTemplate, and controls are created in template order, so a 1
    // here means that all of them exist.
    procLog.push_back("WM_INITDIALOG param " + std::to_string(lParam) + " children " +
                      std::to_string(GetDlgItem(dialog, 1006) != nullptr));
    (void)wParam;
    return TRUE;
  }
  if (message == WM_SETFONT) {
    // Looks for any child at all, so a 0 means that not even the first control has been created.
    procLog.push_back("WM_SETFONT children " + std::to_string(GetWindow(dialog, GW_CHILD) != nullptr));
    return FALSE;
  }
  if (message == WM_COMMAND) {
    procLog.push_back("WM_COMMAND " + std::to_string(LOWORD(wParam)));
    // The TRUE below says only that the message was handled; the value its sender gets is the one
    // stored here.
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 55);
    return TRUE;
  }
  return FALSE;
}

// The up-down control has to follow the edit box directly, because UDS_AUTOBUDDY takes the window
// before it as buddy. extraStyle lets a test ask for WS_VISIBLE.
std::vector<BYTE> PageTemplate(DWORD extraStyle = 0) {
  return TemplateBuilder(WS_CHILD | WS_CAPTION | DS_CONTROL | extraStyle, 4, 8, 235, 156, u"Page")
      .Add({SS_LEFT | WS_VISIBLE, 6, 10, 89, 8, 0xFFFFFFFF, 0x0082, u"", u"Label", {}})
      .Add({ES_NUMBER | WS_VISIBLE | WS_TABSTOP, 105, 6, 101, 14, 1005, 0x0081, u"", u"", {}})
      .Add({UDS_AUTOBUDDY | UDS_SETBUDDYINT | WS_VISIBLE, 211, 8, 10, 14, 1006, 0, u"msctls_updown32", u"", {}})
      .Build();
}

class DialogTest : public testing::Test {
protected:
  void SetUp() override {
    parent = log.Create("parent", WS_VISIBLE, nullptr, 0, RECT{0, 0, 800, 600});
    procLog.clear();
  }
  void TearDown() override { DestroyWindow(parent); }

  HWND Create(const std::vector<BYTE>& bytes, DLGPROC proc = RecordingDialogProc) {
    return CreateDialogFromTemplate(nullptr, bytes.data(), bytes.size(), parent, proc, 99);
  }

  MessageLog log{{}};
  HWND parent = nullptr;
};

TEST_F(DialogTest, ControlsFollowTheTemplateInPixels) {
  HWND dialog = Create(PageTemplate());
  ASSERT_NE(nullptr, dialog);
  char className[16];
  GetClassNameA(dialog, className, sizeof className);
  EXPECT_STREQ("#32770", className);
  struct Expected {
    const char* className;
    int id;
    // 9-point MS UI Gothic, its cell 6 by 13 pixels as measured (IPA Gothic, as under Wine): x * 6 / 4 and
    // y * 13 / 8, rounded, in the dialog
    RECT rect;
  };
  const Expected expected[] = {
      {"Static", -1, {9, 16, 143, 29}},
      {"Edit", 1005, {158, 10, 310, 33}},
      {"msctls_updown32", 1006, {317, 13, 333, 36}},  // an up-down control is 16 wide
  };
  HWND child = GetWindow(dialog, GW_CHILD);
  for (const Expected& e : expected) {
    ASSERT_NE(nullptr, child);
    GetClassNameA(child, className, sizeof className);
    EXPECT_STREQ(e.className, className);
    EXPECT_EQ(e.id, GetDlgCtrlID(child));
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ((std::vector<LONG>{e.rect.left, e.rect.top, e.rect.right, e.rect.bottom}),
              (std::vector<LONG>{rect.left, rect.top, rect.right, rect.bottom}))
        << e.className;
    child = GetWindow(child, GW_HWNDNEXT);
  }
  EXPECT_EQ(nullptr, child);
  RECT rect;
  GetWindowRect(dialog, &rect);
  // The parent is overlapped: its client area starts 3, 22 inside it.
  EXPECT_EQ((std::vector<LONG>{9, 35, 362, 289}), (std::vector<LONG>{rect.left, rect.top, rect.right, rect.bottom}));
  RECT units{4, 8, 8, 16};
  MapDialogRect(dialog, &units);
  EXPECT_EQ((std::vector<LONG>{6, 13, 12, 26}), (std::vector<LONG>{units.left, units.top, units.right, units.bottom}));
}

// The template's font reaches the dialog before its controls exist, then
// each control as it is created.
TEST_F(DialogTest, TheTemplateFontGoesToTheDialogAndEachControl) {
  HWND dialog = Create(PageTemplate());
  ASSERT_NE(nullptr, dialog);
  EXPECT_TRUE(SameSequence({"WM_SETFONT children 0", "WM_INITDIALOG param 99 children 1"}, procLog));
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
  ASSERT_NE(nullptr, font);
  LOGFONTA logical{};
  ASSERT_EQ(static_cast<int>(sizeof logical), GetObjectA(font, sizeof logical, &logical));
  EXPECT_EQ(-12, logical.lfHeight) << "9 points at 96 pixels per inch";
  EXPECT_STREQ("MS UI Gothic", logical.lfFaceName);
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(child) == 1006) continue;  // the up-down control draws no text
    EXPECT_EQ(font, reinterpret_cast<HFONT>(SendMessageA(child, WM_GETFONT, 0, 0))) << GetDlgCtrlID(child);
  }
}

TEST_F(DialogTest, TheTemplateFontHasTheTemplatesCharacterSet) {
  if (RunsUnderWine())
    GTEST_SKIP() << "Wine's dialog manager makes the font with DEFAULT_CHARSET; Windows documents that it makes "
                    "the font the template's members describe, its charset among them";
  HWND dialog = Create(PageTemplate());
  ASSERT_NE(nullptr, dialog);
  LOGFONTA logical{};
  ASSERT_EQ(static_cast<int>(sizeof logical),
            GetObjectA(reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)), sizeof logical, &logical));
  EXPECT_EQ(SHIFTJIS_CHARSET, logical.lfCharSet);
}

// The dialog's window procedure, put in place as the dialog is created (as a
// framework does), records the WM_INITDIALOG it is sent.
int initDialogs = 0;
WNDPROC dialogDefault = nullptr;
LRESULT CALLBACK CountingDialogWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) ++initDialogs;
  return CallWindowProcA(dialogDefault, window, message, wParam, lParam);
}
LRESULT CALLBACK SubclassFirstWindow(int code, WPARAM wParam, LPARAM) {
  if (code == HCBT_CREATEWND && dialogDefault == nullptr)
    dialogDefault = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(reinterpret_cast<HWND>(wParam), GWLP_WNDPROC,
                                                                reinterpret_cast<LONG_PTR>(CountingDialogWindow)));
  return 0;
}

TEST_F(DialogTest, InitDialogIsSentOnlyWithADialogProcedure) {
  const struct {
    DLGPROC proc;
    int initDialogs;
  } cases[] = {{RecordingDialogProc, 1}, {nullptr, 0}};
  for (const auto& c : cases) {
    initDialogs = 0;
    // Reset for each case, or the hook would pass over the second dialog.
    dialogDefault = nullptr;
    HHOOK hook = SetWindowsHookExA(WH_CBT, SubclassFirstWindow, nullptr, GetCurrentThreadId());
    HWND dialog = Create(PageTemplate(), c.proc);
    // Removed straight after the creation, so that it touches no other windows.
    UnhookWindowsHookEx(hook);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(c.initDialogs, initDialogs) << (c.proc ? "with a dialog procedure" : "without one");
    DestroyWindow(dialog);
  }
}

TEST_F(DialogTest, InitDialogComesOnceEveryControlExists) {
  HWND dialog = Create(PageTemplate());
  ASSERT_NE(nullptr, dialog);
  EXPECT_TRUE(SameSequence({"WM_SETFONT children 0", "WM_INITDIALOG param 99 children 1"}, procLog));
  // The up-down took the edit box before it as buddy when it was created.
  EXPECT_EQ(GetDlgItem(dialog, 1005), reinterpret_cast<HWND>(SendDlgItemMessageA(dialog, 1006, UDM_GETBUDDY, 0, 0)));
}

TEST_F(DialogTest, AChildDialogLosesItsCaptionStyleAndShowsOnlyWhenAsked) {
  HWND hidden = Create(PageTemplate());
  DWORD style = static_cast<DWORD>(GetWindowLongPtrA(hidden, GWL_STYLE));
  // WS_CAPTION is made of two bits, so comparing the mask with 0 shows that neither is left. The
  // title text survives the loss of the style, as checked below.
  EXPECT_EQ(0u, style & WS_CAPTION);
  EXPECT_EQ(0u, style & WS_VISIBLE);
  EXPECT_TRUE(GetWindowLongPtrA(hidden, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
  char caption[8];
  GetWindowTextA(hidden, caption, sizeof caption);
  EXPECT_STREQ("Page", caption);
  HWND shown = Create(PageTemplate(WS_VISIBLE));
  EXPECT_TRUE(IsWindowVisible(shown));
}

// The template's size is the client area's; an edit box's border becomes its
// client edge.
TEST_F(DialogTest, TheFrameIsOutsideTheTemplateAndAnEditsBorderIsAClientEdge) {
  auto bytes = TemplateBuilder(WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 200, 100, u"Box")
                   .Add({ES_NUMBER | WS_BORDER | WS_VISIBLE, 8, 8, 100, 14, 1005, 0, u"EDIT", u"", {}})
                   .Build();
  HWND dialog = Create(bytes);
  ASSERT_NE(nullptr, dialog);
  RECT client, units{0, 0, 200, 100};
  GetClientRect(dialog, &client);
  // Converts the template's 200 by 100 with the dialog's own font, giving the size the client area
  // must have; the frame comes on top of that.
  MapDialogRect(dialog, &units);
  EXPECT_EQ((std::vector<LONG>{units.right, units.bottom}), (std::vector<LONG>{client.right, client.bottom}));
  EXPECT_TRUE(GetWindowLongPtrA(dialog, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
  HWND edit = GetDlgItem(dialog, 1005);
  EXPECT_FALSE(GetWindowLongPtrA(edit, GWL_STYLE) & WS_BORDER);
  EXPECT_TRUE(GetWindowLongPtrA(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  DestroyWindow(dialog);
}

TEST_F(DialogTest, TheDialogProcedureAnswersThroughItsMessageResult) {
  HWND dialog = Create(PageTemplate());
  // The 55 is the stored message result; the procedure's own TRUE would arrive as 1.
  EXPECT_EQ(55, SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(1005, EN_KILLFOCUS), 0));
  EXPECT_TRUE(SameSequence({"WM_SETFONT children 0", "WM_INITDIALOG param 99 children 1", "WM_COMMAND 1005"}, procLog));
  // Without a procedure the default handling still keeps the caption.
  HWND plain = Create(PageTemplate(), nullptr);
  SetWindowTextA(plain, "Other");
  EXPECT_EQ(5, GetWindowTextLengthA(plain));
}

TEST_F(DialogTest, AnUnknownControlClassCreatesNothing) {
  std::vector<BYTE> unknown =
      TemplateBuilder(WS_CHILD, 0, 0, 10, 10, u"").Add({0, 0, 0, 5, 5, 1, 0, u"NoSuchControl", u"", {}}).Build();
  EXPECT_EQ(nullptr, Create(unknown));
  EXPECT_EQ(nullptr, GetWindow(parent, GW_CHILD));
  // The dialog heard its font, then nothing: no WM_INITDIALOG.
  EXPECT_TRUE(SameSequence({"WM_SETFONT children 0"}, procLog));
}

#ifndef _WIN32
// The layer's own extension reads the template within its size; Windows'
// CreateDialogIndirectParamA is not told one.
using DialogTest_layer = DialogTest;
TEST_F(DialogTest_layer, ATemplateCutShortCreatesNothing) {
  std::vector<BYTE> bytes = PageTemplate();
  bytes.resize(bytes.size() - 3);
  EXPECT_EQ(nullptr, Create(bytes));
  EXPECT_TRUE(procLog.empty());
}

// MapDialogRect takes only windows of the dialog functions; for a dialog
// window made by CreateWindowExA the layer's choice is the fixed units, also
// once the dialog manager keeps something of it (here the focus it gave on).
// Wine maps such a window to nothing.
TEST(DialogUnits_layer, ADialogWithoutATemplateMapsWithTheFixedUnits) {
  HWND dialog = CreateWindowExA(0, WC_DIALOG, "", WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  SetFocus(dialog);
  RECT units{4, 8, 8, 16};
  MapDialogRect(dialog, &units);
  EXPECT_EQ((std::vector<LONG>{6, 13, 12, 26}), (std::vector<LONG>{units.left, units.top, units.right, units.bottom}));
  SetFocus(nullptr);
  DestroyWindow(dialog);
}

// The layer's system font has a cell of 6 by 13 pixels; the system's is the
// system's (8 by 18 under Wine's Japanese code page).
TEST(DialogUnits_layer, TheBaseUnitsAreTheSystemFonts) { EXPECT_EQ(MAKELONG(6, 13), GetDialogBaseUnits()); }
#endif

// In the template's font, 9-point MS UI Gothic, whose cell is 6 by 13.
TEST_F(DialogTest, MapDialogRectRoundsToTheNearestPixel) {
  struct Case {
    RECT units, pixels;
  };
  const Case cases[] = {
      {{0, 0, 4, 8}, {0, 0, 6, 13}},
      {{1, 1, 3, 3}, {2, 2, 5, 5}},  // 1.5 -> 2, 1.625 -> 2, 4.5 -> 5, 4.875 -> 5
      {{-1, -1, 0, 0}, {-2, -2, 0, 0}},
      {{457, 353, 0, 0}, {686, 574, 0, 0}},
      {{0x7FFFFFFF, -0x7FFFFFFF, 0x40000000, 0}, {-1, -1, 0x60000000, 0}},  // -1 where a LONG cannot hold it, as MulDiv
  };
  HWND dialog = Create(PageTemplate());
  ASSERT_NE(nullptr, dialog);
  for (const Case& c : cases) {
    RECT rect = c.units;
    EXPECT_TRUE(MapDialogRect(dialog, &rect));
    EXPECT_EQ((std::vector<LONG>{c.pixels.left, c.pixels.top, c.pixels.right, c.pixels.bottom}),
              (std::vector<LONG>{rect.left, rect.top, rect.right, rect.bottom}));
  }
}

// Without a window there are no units to convert by, as on Windows.
TEST(DialogUnits, MapDialogRectWithoutAWindowFails) {
  HWND gone = CreateWindowExA(0, WC_DIALOG, "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(gone);
  // Covers both no handle at all and a handle whose window has been destroyed.
  for (HWND window : {static_cast<HWND>(nullptr), gone}) {
    RECT rect{4, 8, 8, 16};
    SetLastError(0);
    EXPECT_FALSE(MapDialogRect(window, &rect));
    EXPECT_EQ(ERROR_INVALID_WINDOW_HANDLE, GetLastError());
    // A failed call leaves the rectangle as it was.
    EXPECT_EQ((std::vector<LONG>{4, 8, 8, 16}), (std::vector<LONG>{rect.left, rect.top, rect.right, rect.bottom}));
  }
}

}  // namespace
