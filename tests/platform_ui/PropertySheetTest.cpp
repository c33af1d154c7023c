// Property sheets as child windows: pages created from their templates, the
// tab texts from their captions, activation order and data exchange.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDialogs.h"
#include "afxwin.h"

namespace {

// Creates a property sheet inside a plain parent window and checks which pages have windows, which
// one is shown and in what order their handlers run. The pages write their handler calls into one
// shared list, so the order across pages can be compared, and each counts its own data exchanges.
// Pages are added first and the sheet is created afterwards; that makes the window of the first
// page, while a later page gets its own when SetActivePage first shows it.
class CTestPage : public CMFCPropertyPage {
public:
  CTestPage(UINT templateId, std::string name, std::vector<std::string>* events)
      : CMFCPropertyPage(templateId), name(std::move(name)), events(events) {}

  void DoDataExchange(CDataExchange* dx) override {
    ++exchanges;
    // MAKEINTRESOURCEA packs the id into a pointer instead of making a string, so comparing
    // pointers compares ids. Pages from other templates bind nothing, because DDX_Control fails
    // for a missing control.
    if (m_lpszTemplateName == MAKEINTRESOURCEA(IDD_TEST_PAGE)) {
      DDX_Control(dx, IDC_TEST_EDIT, edit);
      DDX_Control(dx, IDC_TEST_SPIN, spin);
    }
  }
  BOOL OnInitDialog() override {
    // Logged before the base class acts, so the entry stands ahead of anything the base version
    // sets off.
    events->push_back(name + " OnInitDialog");
    return CMFCPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    events->push_back(name + " OnSetActive");
    return CMFCPropertyPage::OnSetActive();
  }
  BOOL OnKillActive() override {
    events->push_back(name + " OnKillActive");
    return CMFCPropertyPage::OnKillActive();
  }

  std::string name;
  std::vector<std::string>* events;
  int exchanges = 0;
  CEdit edit;
  CSpinButtonCtrl spin;
};

// A sheet that keyboard navigation can enter, as the plug-in's is.
class CEmbeddedSheet : public CMFCPropertySheet {
public:
  void PreSubclassWindow() override {
    ModifyStyle(0, WS_TABSTOP);
    CMFCPropertySheet::PreSubclassWindow();
  }
  int OnCreate(LPCREATESTRUCT create) override {
    // Lets the dialog manager's search for the next tab stop go down into the sheet's children.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    return CMFCPropertySheet::OnCreate(create);
  }
};

class PropertySheetTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "form", WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr));
  }
  // Takes the windows of the sheet and its pages along as children; the objects themselves are
  // members and last until the fixture ends.
  void TearDown() override { parent.DestroyWindow(); }

  std::string TabText(int index) {
    char text[32] = "";
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    // Tells a tab that does not exist from one with an empty text.
    if (!sheet.GetTabControl()->GetItem(index, &item)) return "(none)";
    return text;
  }

  CWnd parent;
  // Declared before the pages, which take its address, and therefore destroyed after them.
  std::vector<std::string> events;
  CTestPage page{IDD_TEST_PAGE, "first", &events};
  CTestPage second{IDD_SECOND_PAGE, "second", &events};
  CEmbeddedSheet sheet;
};

TEST_F(PropertySheetTest, OnePageInAChildSheet) {
  sheet.AddPage(&page);
  ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE, 0));
  EXPECT_EQ(parent.GetSafeHwnd(), ::GetParent(sheet.GetSafeHwnd()));
  EXPECT_TRUE(sheet.GetExStyle() & WS_EX_CONTROLPARENT);
  EXPECT_TRUE(sheet.GetStyle() & WS_TABSTOP);
  EXPECT_EQ(1, sheet.GetPageCount());
  EXPECT_EQ(&page, sheet.GetPage(0));
  EXPECT_EQ(nullptr, sheet.GetPage(1));
  EXPECT_EQ(&page, sheet.GetActivePage());

  ASSERT_NE(nullptr, sheet.GetTabControl());
  EXPECT_EQ(1, sheet.GetTabControl()->GetItemCount());
  EXPECT_EQ("\x90\xdd\x92\xe8", TabText(0));  // the caption, in code page 932
  const LRESULT pageFont = ::SendMessageA(page.GetSafeHwnd(), WM_GETFONT, 0, 0);
  // Without this check, two windows with no font set would both answer 0 and pass the comparison
  // below.
  EXPECT_NE(0, pageFont);
  EXPECT_EQ(pageFont, ::SendMessageA(sheet.GetTabControl()->GetSafeHwnd(), WM_GETFONT, 0, 0)) << "the tabs' font";

  ASSERT_NE(nullptr, page.GetSafeHwnd());
  EXPECT_EQ(sheet.GetSafeHwnd(), ::GetParent(page.GetSafeHwnd()));
  EXPECT_TRUE(page.GetStyle() & WS_CHILD);
  // The template's caption becomes the tab's text; the page itself must have no title bar.
  EXPECT_FALSE(page.GetStyle() & WS_CAPTION);
  EXPECT_TRUE(page.IsWindowVisible());
  EXPECT_EQ((std::vector<std::string>{"first OnInitDialog", "first OnSetActive"}), events);
}

TEST_F(PropertySheetTest, ThePagesControlsAreBoundAndTheSpinDrivesItsBuddy) {
  sheet.AddPage(&page);
  ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE, 0));
  EXPECT_EQ(::GetDlgItem(page.GetSafeHwnd(), IDC_TEST_EDIT), page.edit.GetSafeHwnd());
  ASSERT_NE(nullptr, page.spin.GetBuddy());
  EXPECT_EQ(page.edit.GetSafeHwnd(), page.spin.GetBuddy()->GetSafeHwnd());
  page.spin.SetRange32(23, 247);
  // A single entry: from 0 seconds on, each step is 1.
  UDACCEL accel{0, 1};
  page.spin.SetAccel(1, &accel);
  // 300 lies above the range, so the spin stops at 247 and writes that into its buddy. The other
  // way round, the text "100" set in the edit box is read back as position 100.
  page.spin.SetPos32(300);
  std::string text;
  page.edit.GetWindowText(text);
  EXPECT_EQ("247", text);
  page.edit.SetWindowText("100");
  EXPECT_EQ(100, page.spin.GetPos32());
  page.edit.SetLimitText(10);
  EXPECT_EQ(10u, page.edit.GetLimitText());
}

// The tab row in the pages' font (IPA Gothic at 9 points, 13 pixels high)
// as Wine measures it: 22 pixels from the control's top to the page, a
// border of 4 around the rest.
TEST_F(PropertySheetTest, TheSheetHoldsTheLargestPageBelowItsTabs) {
  sheet.AddPage(&page);
  sheet.AddPage(&second);
  ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE, 0));
  RECT rect;
  sheet.GetClientRect(&rect);
  // Pages of 235x156 and 250x100 dialog units in the pages' font (base units
  // 6x13): 375 wide, 254 high in pixels.
  EXPECT_EQ(375 + 2 * 4, rect.right);
  // Width and height come from different pages: 250 * 6 / 4 = 375 from the second, and 156 * 13 /
  // 8 = 253.5, rounded to 254, from the first. With the tabs and the lower border the height is
  // 280.
  EXPECT_EQ(254 + 22 + 4, rect.bottom);
  page.GetWindowRect(&rect);
  // The window rectangle is in screen coordinates; converted to the sheet's, its corner is the
  // offset of the page.
  sheet.ScreenToClient(&rect);
  EXPECT_EQ(4, rect.left);
  EXPECT_EQ(22, rect.top);
  EXPECT_EQ("Second", TabText(1));
}

TEST_F(PropertySheetTest, APageIsCreatedWhenFirstShownAndRefreshedWhenShownAgain) {
  sheet.AddPage(&page);
  sheet.AddPage(&second);
  ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE, 0));
  EXPECT_EQ(nullptr, second.GetSafeHwnd());
  events.clear();
  ASSERT_TRUE(sheet.SetActivePage(1));
  // The old page is left before the new one gets its window, and the new one is initialized before
  // it is activated.
  EXPECT_EQ((std::vector<std::string>{"first OnKillActive", "second OnInitDialog", "second OnSetActive"}), events);
  EXPECT_FALSE(page.IsWindowVisible());
  EXPECT_TRUE(second.IsWindowVisible());
  EXPECT_EQ(1, sheet.GetTabControl()->GetCurSel());
  // Only the difference matters, so the test does not depend on how many exchanges creation took.
  int exchanges = page.exchanges;
  events.clear();
  ASSERT_TRUE(sheet.SetActivePage(0));
  EXPECT_EQ((std::vector<std::string>{"second OnKillActive", "first OnSetActive"}), events);
  EXPECT_EQ(exchanges + 1, page.exchanges);  // controls set from the members again
  // Page indexes start at 0, so with two pages 2 is the first one out of range.
  EXPECT_FALSE(sheet.SetActivePage(2));
}

TEST_F(PropertySheetTest, ASheetCreatedAgainMakesItsPageAgain) {
  sheet.AddPage(&page);
  ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE, 0));
  // Only the windows go: the sheet still knows its page, so the second Create needs no new
  // AddPage.
  sheet.DestroyWindow();
  EXPECT_EQ(nullptr, page.GetSafeHwnd());
  events.clear();
  ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE, 0));
  EXPECT_NE(nullptr, page.GetSafeHwnd());
  EXPECT_EQ((std::vector<std::string>{"first OnInitDialog", "first OnSetActive"}), events);
}

TEST_F(PropertySheetTest, APageWithoutATemplateMakesNoSheet) {
  CTestPage missing{9999, "missing", &events};
  sheet.AddPage(&page);
  sheet.AddPage(&missing);
  // Although a second page gets its window only when shown, its missing template makes the whole
  // Create fail, before a handler of the first page has run.
  EXPECT_FALSE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE, 0));
  EXPECT_EQ(nullptr, sheet.GetSafeHwnd());
  EXPECT_EQ(nullptr, parent.GetWindow(GW_CHILD));
  EXPECT_TRUE(events.empty());
  // A sheet without pages cannot be created either.
  CEmbeddedSheet empty;
  EXPECT_FALSE(empty.Create(&parent, WS_CHILD, 0));
}

}  // namespace
