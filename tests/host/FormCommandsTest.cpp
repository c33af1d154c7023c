// The form commands of the real plug-in, driven with a frame of this test.
#include <cstring>

#include <gtest/gtest.h>

#include "PluginFixture.h"
#include "afxwin.h"
#include "boundary/TARNpApi.h"
#include "messageboxhandler.h"
#include "windows.h"
#include "winpath.h"

namespace {

// Sends form commands to the real plug-in through its entry table, with a frame window of the test
// as the host's main window. SetUp creates the frame before the start, because the start record
// carries its address; a new project then creates the form that the commands count, describe,
// show, commit and hide. This helper reads the style bit itself, because IsWindowVisible also
// depends on the parent windows.
bool HasVisibleStyle(CWnd* window) { return (GetWindowLongPtrA(window->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) != 0; }

// Owned by the test, not deleted by its own window.
class TestFrame : public CFrameWnd {
public:
  // The base version does delete this, which would free a frame that is a member of the fixture.
  void PostNcDestroy() override {}
};

class FormCommands : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(frame.Create(nullptr, "host"));
    module = LoadLibraryA(NativePathToWin(BinDir() + "/Wisp.dll").c_str());
    ASSERT_NE(nullptr, module);
    auto getApi = Export<GetPluginApiFn>(module, "GetPluginApi");
    auto start = Export<TARNpStartPluginFn>(module, "TARNpStartPlugin");
    finish = Export<TARNpFinishPluginFn>(module, "TARNpFinishPlugin");
    table = getApi();
    std::string root = NativePathToWin(BinDir() + "/root");
    std::string cfg = NativePathToWin(BinDir() + "/cfg");
    std::string def = NativePathToWin(BinDir() + "/WispPlugin.xml");
    TARNpStartInfo info = {&frame, 1041, root.c_str(), cfg.c_str()};
    const char* cpu[kCpuRecordSize] = {"vendor", "name", "target"};
    ASSERT_EQ(0, start(&info, cpu, def.c_str()));
  }
  void TearDown() override {
    // Finish comes first, as it destroys the forms and needs both the library's code and the
    // frame; the library is unloaded next and the frame goes last. A test that has called finish
    // itself sets the pointer to null.
    if (finish) finish();
    if (module) FreeLibrary(module);
    frame.DestroyWindow();
  }

  // The command code decides what type record must point to; the compiler cannot check it.
  int Command(uint32_t code, uint32_t index, void* record) {
    return reinterpret_cast<ExecuteCommandFn>(table[kExecuteCommand])(code, index, record);
  }
  int NewProject() { return reinterpret_cast<NewProjectFn>(table[kNewProject])(nullptr); }
  int32_t FormCount() {
    // Starts at a value no count can have, so a command that returns 1 without writing is noticed.
    int32_t count = -1;
    EXPECT_EQ(1, Command(kCmdFormCount, 0, &count));
    return count;
  }

  TestFrame frame;
  HMODULE module = nullptr;
  TARNpFinishPluginFn finish = nullptr;
  TARNpApiEntry* table = nullptr;
};

TEST_F(FormCommands, EachProjectEntryPointLeavesOneFreshForm) {
  EXPECT_EQ(0, FormCount());
  NewProject();
  EXPECT_EQ(1, FormCount());
  // The second project replaces the form of the first, so the count stays at 1.
  NewProject();
  EXPECT_EQ(1, FormCount());
}

TEST_F(FormCommands, FormInfoGivesTheNameWindowAndValues) {
  NewProject();
  char name[kFormNameSize];
  // Filling the buffer with x shows that the plug-in writes the terminating null itself; without
  // it the comparison below would run on into the filler.
  std::memset(name, 'x', sizeof name);
  TARNpFormInfo info = {nullptr, name, 7, 7, 7};
  ASSERT_EQ(1, Command(kCmdFormInfo, 0, &info));
  EXPECT_STREQ("BLE\x90\xdd\x92\xe8", name);  // "BLE設定" in code page 932
  EXPECT_TRUE(IsWindow(info.window));
  EXPECT_EQ(0, info.value1);
  EXPECT_EQ(0, info.value2);
  EXPECT_EQ(-1, info.value3);
  // There is one form, so index 1 is outside the list: the command answers 0 and leaves the 7 in
  // place.
  TARNpFormInfo outside = {nullptr, name, 7, 7, 7};
  EXPECT_EQ(0, Command(kCmdFormInfo, 1, &outside));
  EXPECT_EQ(7, outside.value1);
}

TEST_F(FormCommands, ShowHideAndCommit) {
  NewProject();
  EXPECT_EQ(1, Command(kCmdShowForm, 5, nullptr));  // outside the list: nothing shown
  EXPECT_EQ(nullptr, frame.GetActiveView());
  EXPECT_EQ(1, Command(kCmdShowForm, 0, nullptr));
  CView* view = frame.GetActiveView();
  ASSERT_NE(nullptr, view);
  // A frame lays out the child with this identifier in its client area, so the shown view must
  // carry it.
  EXPECT_EQ(AFX_IDW_PANE_FIRST, view->GetDlgCtrlID());
  EXPECT_TRUE(HasVisibleStyle(view));

  EXPECT_EQ(1, Command(kCmdCommitForm, 0, nullptr));
  // A disabled view refuses the commit with 0, and the host can tell that from a commit that was
  // done.
  EnableWindow(view->GetSafeHwnd(), FALSE);
  EXPECT_EQ(0, Command(kCmdCommitForm, 0, nullptr));
  EnableWindow(view->GetSafeHwnd(), TRUE);

  EXPECT_EQ(1, Command(kCmdStepBack, 0, nullptr));
  // Stepping back hides the view and moves it off the pane identifier, which leaves that number
  // free for another view.
  EXPECT_EQ(AFX_IDW_PANE_FIRST + 1, view->GetDlgCtrlID());
  EXPECT_FALSE(HasVisibleStyle(view));
}

TEST_F(FormCommands, StepBackWithoutActiveViewAndOutOfRangeRoutes) {
  EXPECT_EQ(1, Command(kCmdStepBack, 0, nullptr));
  TARNpCommandRoute route = {1, 0, nullptr, nullptr};
  EXPECT_EQ(0, Command(kCmdRouteCommand, 0, &route));
  EXPECT_EQ(1, Command(kCmdReserved1, 0, nullptr));
  EXPECT_EQ(1, Command(kCmdReserved2, 0, nullptr));
  EXPECT_EQ(0, Command(12345, 0, nullptr));
  // A request the plug-in answers at the middleware's index, and only there.
  int32_t mtu = -1;
  ParamRequest request = {"CFG_WISP_MTU", kParamInteger, 0, 0, &mtu, nullptr};
  // The answer at index 3 is 0 and mtu keeps its -1, so a host can offer the request at one index
  // after another.
  EXPECT_EQ(0, Command(kCmdGetValue, 3, &request));
  EXPECT_EQ(-1, mtu);
  EXPECT_EQ(1, Command(kCmdGetValue, kMiddlewareKind, &request));
  EXPECT_EQ(247, mtu);
}

TEST_F(FormCommands, FinishDestroysTheForms) {
  NewProject();
  // The name buffer may be null when only the window is wanted.
  TARNpFormInfo info = {nullptr, nullptr, 0, 0, 0};
  ASSERT_EQ(1, Command(kCmdFormInfo, 0, &info));
  finish();
  // Keeps TearDown from finishing a second time.
  finish = nullptr;
  // The handle was copied before the finish, so it can still be tested after the form is gone.
  EXPECT_FALSE(IsWindow(info.window));
}

}  // namespace
