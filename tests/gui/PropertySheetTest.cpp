// The property sheet and its pages: data in page order, enabling every
// control of every page, also of pages shown later.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GuiFixtures.h"
#include "gui/TARNpPropertyPage.h"
#include "gui/TARNpPropertySheet.h"

namespace {

// A page on the options template that logs what it is asked to do.
class RecordingPage : public GUI::CTARNpPropertyPage {
public:
  // Both pages write to the one log they are given by reference, so it shows the order of calls
  // across pages.
  RecordingPage(const char* name, std::vector<std::string>& log)
      : GUI::CTARNpPropertyPage(IDD_OPTION_BASIC), name(name), log(log) {}

  void SaveData() override { log.push_back(name + " save"); }
  void LoadData() override { log.push_back(name + " load"); }
  void UpdateControls() override { log.push_back(name + " update"); }

  std::string name;
  std::vector<std::string>& log;
};

class PropertySheetTest : public FormTest {
protected:
  // The pages are members declared after the log and the sheet, so the log exists before a page
  // can write to it. The sheet is given the addresses of the pages, which therefore must not move.
  PropertySheetTest() : first("first", log), second("second", log) {
    parent.CreateEx(0, nullptr, "", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
  }
  // The body of a destructor runs before the members are destroyed, so the windows go while the
  // sheet and page objects still exist.
  ~PropertySheetTest() override { parent.DestroyWindow(); }

  void CreateSheet() {
    // The guard lives until the function returns and so covers the whole Create call.
    CTARNpStaticModuleResource guard;
    ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE, 0));
  }

  void ShowSecondPage() {
    CTARNpStaticModuleResource guard;
    ASSERT_TRUE(sheet.SetActivePage(1));
  }

  // Whether every control of the page is in the enabled state.
  static ::testing::AssertionResult ControlsEnabled(const RecordingPage& page, bool enabled) {
    // A page without a window or without controls counts as a failure; otherwise the loop would
    // check nothing and report success.
    if (page.GetSafeHwnd() == nullptr) return ::testing::AssertionFailure() << page.name << " has no window";
    HWND child = GetWindow(page.GetSafeHwnd(), GW_CHILD);
    if (child == nullptr) return ::testing::AssertionFailure() << page.name << " has no controls";
    for (; child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
      if ((IsWindowEnabled(child) != FALSE) != enabled)
        return ::testing::AssertionFailure()
               << page.name << " control " << GetDlgCtrlID(child) << " is " << (enabled ? "disabled" : "enabled");
    return ::testing::AssertionSuccess();
  }

  std::vector<std::string> log;
  CWnd parent;
  GUI::CTARNpPropertySheet sheet;
  RecordingPage first;
  RecordingPage second;
};

TEST_F(PropertySheetTest, DataGoesToEveryPageInOrder) {
  CreateSheet();
  // Drops whatever creating the sheet logged, so only the two calls below are compared.
  log.clear();
  // The second page has not been shown and has no dialog yet, but it still gets its save and load.
  sheet.SaveData();
  sheet.LoadData();
  EXPECT_EQ((std::vector<std::string>{"first save", "second save", "first load", "second load"}), log);
}

TEST_F(PropertySheetTest, PagesAreInitialisedWhenTheirDialogIs) {
  EXPECT_EQ(0, first.initialised);
  CreateSheet();
  EXPECT_EQ(1, first.initialised);
  // Creating the sheet builds only the dialog of the first page; the second gets its own when it
  // is first activated.
  EXPECT_EQ(0, second.initialised);
  ShowSecondPage();
  EXPECT_EQ(1, second.initialised);
}

TEST_F(PropertySheetTest, EnablePagesReachesEveryControlOfEveryPage) {
  CreateSheet();
  sheet.EnablePages(FALSE);
  EXPECT_TRUE(ControlsEnabled(first, false));
  ShowSecondPage();  // created after the pages were disabled
  EXPECT_TRUE(ControlsEnabled(second, false));

  log.clear();
  // Enabling switches every control on and then lets each page update itself, so a page can turn
  // some off again. Disabling, checked below, must log no update.
  sheet.EnablePages(TRUE);
  EXPECT_TRUE(ControlsEnabled(first, true));
  EXPECT_TRUE(ControlsEnabled(second, true));
  EXPECT_EQ((std::vector<std::string>{"first update", "second update"}), log);

  log.clear();
  sheet.EnablePages(FALSE);
  EXPECT_TRUE(ControlsEnabled(first, false));
  EXPECT_TRUE(ControlsEnabled(second, false));
  EXPECT_TRUE(log.empty());
}

TEST_F(PropertySheetTest, ActivationFollowsTheLastEnableState) {
  CreateSheet();
  sheet.EnablePages(TRUE);
  log.clear();
  // The sheet has to remember the last state, since this page had no controls when EnablePages
  // ran. Only the activated page is updated.
  ShowSecondPage();
  EXPECT_TRUE(ControlsEnabled(second, true));
  EXPECT_EQ((std::vector<std::string>{"second update"}), log);
}

TEST_F(PropertySheetTest, KeyboardNavigationEntersThePages) {
  CreateSheet();
  // WS_EX_CONTROLPARENT lets the dialog manager go into the child windows of the sheet when Tab is
  // pressed; without it the controls of the pages would be skipped.
  EXPECT_TRUE(sheet.GetExStyle() & WS_EX_CONTROLPARENT);
  EXPECT_TRUE(sheet.GetStyle() & WS_TABSTOP);
}

}  // namespace
