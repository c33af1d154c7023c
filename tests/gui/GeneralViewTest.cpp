// The General view: the use switch, its question, the kernel objects it
// registers and the options page it enables.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GuiFixtures.h"
#include "support/TextConversion.h"

namespace {

// The messages expected at the plug-in's services for a kernel object when the switch goes on
// (kAdded) and when it goes off (kRemoved).
const UINT kAdded = 32771;
const UINT kRemoved = 32772;

class GeneralViewTest : public FormTest {
protected:
  explicit GeneralViewTest(const char* resourceLibrary = GUI_RESOURCE_LIBRARY) : FormTest(resourceLibrary) {
    InitTextConversion();
  }

  // The form is built here and not in the constructor because ASSERT_* needs a void function; a
  // fatal failure here also keeps the test body from running with null windows. The page has no id
  // to look up, so it is reached as the parent of the MTU box.
  void SetUp() override {
    view = CreateGeneralView();
    ASSERT_NE(nullptr, view);
    forms.ShowForm(0);
    useSwitch = FindControl(view->GetSafeHwnd(), IDC_CHK_USE);
    ASSERT_NE(nullptr, useSwitch);
    page = GetParent(FindControl(view->GetSafeHwnd(), IDC_ED_MTU));
    ASSERT_NE(nullptr, page);
  }

  // Whether every control of the options page is in the enabled state.
  ::testing::AssertionResult PageControlsEnabled(bool enabled) const {
    // Stops at the first direct child in the wrong state, and the message names the state it was
    // found in. The count of 12 keeps an empty or partly built page from passing.
    int controls = 0;
    for (HWND child = GetWindow(page, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT), ++controls)
      if ((IsWindowEnabled(child) != FALSE) != enabled)
        return ::testing::AssertionFailure() << "control " << GetDlgCtrlID(child) << " \"" << WindowText(child)
                                             << "\" is " << (enabled ? "disabled" : "enabled");
    if (controls != 12) return ::testing::AssertionFailure() << "expected 12 page controls, got " << controls;
    return ::testing::AssertionSuccess();
  }

  // The form as it shows with `use` set.
  void ShowWithUse(bool use) {
    document.configs.use = use;
    forms.ShowForm(0);
    // Drops whatever showing the form sent, so that later checks see only what the click causes.
    services.sent.clear();
  }

  void ExpectEachKernelObjectSent(UINT message) const {
    // The size must match exactly: the default definition has two tasks, one memory pool and one
    // semaphore, so 4 messages. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(kKernelObjectCount, services.sent.size());
    for (const FakePluginServices::Message& sent : services.sent) {
      EXPECT_EQ(message, sent.message);
      EXPECT_EQ(0, HIWORD(sent.wParam)) << "core";
    }
  }

  // Not deleted here: the base fixture's destructor has the form list destroy its forms.
  CGeneralView* view = nullptr;
  HWND useSwitch = nullptr;
  HWND page = nullptr;
};

TEST_F(GeneralViewTest, StartsFromTheConfiguration) {
  EXPECT_FALSE(IsChecked(useSwitch));
  EXPECT_TRUE(IsWindowEnabled(useSwitch));
  EXPECT_TRUE(PageControlsEnabled(false));
  EXPECT_EQ(Utf8ToCp932("Wispを使用する"), WindowText(useSwitch));
}

TEST_F(GeneralViewTest, CheckingRegistersTheKernelObjectsWithoutAsking) {
  // A box would be recorded and answered no, so a question asked by mistake shows up both in the
  // list and in the switch.
  BoxRecorder boxes(IDNO);
  Click(useSwitch);

  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_TRUE(IsChecked(useSwitch));
  EXPECT_TRUE(document.configs.use);
  ExpectEachKernelObjectSent(kAdded);
  EXPECT_TRUE(PageControlsEnabled(true));
}

TEST_F(GeneralViewTest, UncheckingAndAnsweringNoChangesNothing) {
  ShowWithUse(true);
  ASSERT_TRUE(IsChecked(useSwitch));
  // The box must come up with the plug-in's resource module current, and the handle from before
  // the click must be back afterwards.
  HINSTANCE before = AfxGetResourceHandle();
  BoxRecorder boxes(IDNO);
  Click(useSwitch);

  ASSERT_EQ(1u, boxes.boxes().size());
  EXPECT_EQ(Utf8ToCp932("Wispに関する設定はすべてクリアされますが、よろしいですか？"), boxes.boxes()[0].text);
  EXPECT_EQ(MB_YESNO | MB_ICONQUESTION, boxes.boxes()[0].type);
  EXPECT_EQ(resources.module, boxes.boxes()[0].resourceHandle);
  EXPECT_EQ(before, AfxGetResourceHandle());
  EXPECT_TRUE(IsChecked(useSwitch));
  EXPECT_TRUE(document.configs.use);
  EXPECT_TRUE(services.sent.empty());
  EXPECT_TRUE(PageControlsEnabled(true));
}

TEST_F(GeneralViewTest, UncheckingAndAnsweringYesWithdrawsTheKernelObjects) {
  ShowWithUse(true);
  BoxRecorder boxes(IDYES);
  Click(useSwitch);

  EXPECT_EQ(1u, boxes.boxes().size());
  EXPECT_FALSE(IsChecked(useSwitch));
  EXPECT_FALSE(document.configs.use);
  ExpectEachKernelObjectSent(kRemoved);
  EXPECT_TRUE(PageControlsEnabled(false));
}

TEST_F(GeneralViewTest, ShowingAgainRereadsTheConfiguration) {
  // Turns use on through the form, then changes the document behind its back. Showing again must
  // take the document's side: use off, MTU 100, and RPA interval back from the typed 1200 to the
  // definition's 900.
  Click(useSwitch);
  document.configs.use = false;
  document.configs.mtu = 100;
  HWND mtu = FindControl(page, IDC_ED_MTU);
  HWND rpa = FindControl(page, IDC_ED_RPA_INTERVAL);
  Type(rpa, "1200");  // never saved

  forms.ShowForm(0);
  EXPECT_FALSE(IsChecked(useSwitch));
  EXPECT_TRUE(PageControlsEnabled(false));
  EXPECT_EQ("100", WindowText(mtu));
  EXPECT_EQ("900", WindowText(rpa));
}

TEST_F(GeneralViewTest, SaveDataStoresTheSwitchAndThePage) {
  // BM_SETCHECK changes the mark without the click notification, so the document still has use
  // off, as the ASSERT confirms. SaveData must then read the controls itself, and storing the
  // switch this way sends no kernel object messages.
  SendMessageA(useSwitch, BM_SETCHECK, BST_CHECKED, 0);
  SetWindowTextA(FindControl(page, IDC_ED_MTU), "185");
  ASSERT_FALSE(document.configs.use);

  view->SaveData();
  EXPECT_TRUE(document.configs.use);
  EXPECT_EQ(185, document.configs.mtu);
  EXPECT_TRUE(services.sent.empty());
}

TEST_F(GeneralViewTest, SheetTakesThePlaceholderRectangle) {
  HWND placeholder = FindControl(view->GetSafeHwnd(), IDC_SHEET_PLACEHOLDER);
  // The sheet is the page's parent and a child of the view. Both rectangles are in screen
  // coordinates, so they compare directly.
  HWND sheet = GetParent(page);
  ASSERT_EQ(view->GetSafeHwnd(), GetParent(sheet));
  EXPECT_FALSE(IsWindowVisible(placeholder));
  RECT place, taken;
  GetWindowRect(placeholder, &place);
  GetWindowRect(sheet, &taken);
  EXPECT_EQ(place.left, taken.left);
  EXPECT_EQ(place.top, taken.top);
  EXPECT_EQ(place.right, taken.right);
  EXPECT_EQ(place.bottom, taken.bottom);
}

// Runs the same fixture with the language library as the resource module; the definition stays the
// same, so the different texts come from the resources.
class EnglishGeneralViewTest : public GeneralViewTest {
protected:
  EnglishGeneralViewTest() : GeneralViewTest(LANGUAGE_LIBRARY_1033) {}
};

TEST_F(EnglishGeneralViewTest, TextsComeFromTheLanguageLibrary) {
  EXPECT_EQ("Use Wisp", WindowText(useSwitch));
  EXPECT_EQ("Settings", FirstTabTitle(view->GetSafeHwnd()));

  ShowWithUse(true);
  BoxRecorder boxes(IDNO);
  Click(useSwitch);
  ASSERT_EQ(1u, boxes.boxes().size());
  EXPECT_EQ("All Wisp settings will be cleared. Do you want to continue?", boxes.boxes()[0].text);
}

// How the definition's use switch sets the form up; the configuration then
// decides whether it is checked.
struct SwitchDefinition {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  const char* configurations;  // the content of Configurations
  bool enabled;
};

// Built on FormTest, not GeneralViewTest, whose SetUp would create the view from the default
// definition before the test could load its own.
class SwitchDefinitionTest : public FormTest, public ::testing::WithParamInterface<SwitchDefinition> {};

TEST_P(SwitchDefinitionTest, SetsTheSwitchUp) {
  const SwitchDefinition& c = GetParam();
  LoadDefinition(std::string("<Settings><Configurations>") + c.configurations + "</Configurations></Settings>");
  // Set after loading, so that the CheckedInTheDefinition case proves that the configuration, not
  // the definition's checked attribute, decides the mark.
  document.configs.use = false;
  CGeneralView* view = CreateGeneralView();
  ASSERT_NE(nullptr, view);
  HWND useSwitch = FindControl(view->GetSafeHwnd(), IDC_CHK_USE);
  EXPECT_EQ(c.enabled, IsWindowEnabled(useSwitch) != FALSE);
  EXPECT_FALSE(IsChecked(useSwitch));
  // Up from the MTU box to the page, then to the sheet, which is disabled while use is off even
  // where the switch itself is enabled.
  HWND sheet = GetParent(GetParent(FindControl(view->GetSafeHwnd(), IDC_ED_MTU)));
  EXPECT_FALSE(IsWindowEnabled(sheet));
}

// Joins adjacent string literals, so control has to be a literal too.
#define USE_SWITCH(control) \
  "<Category name=\"General\"><Parameter symbol=\"CFG_WISP_USE\">" control "</Parameter></Category>"

INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchDefinitionTest,
    ::testing::Values(
        SwitchDefinition{"Disabled", USE_SWITCH("<CheckBox name=\"IDC_CHK_USE\" enable=\"false\"/>"), false},
        SwitchDefinition{"CheckedInTheDefinition", USE_SWITCH("<CheckBox name=\"IDC_CHK_USE\" checked=\"true\"/>"),
                         true},
        SwitchDefinition{"NotACheckBox", USE_SWITCH("<SpinBox name=\"IDC_CHK_USE\" enable=\"false\"/>"), true},
        SwitchDefinition{"NoParameter", "<Category name=\"General\"/>", true},
        SwitchDefinition{"NoGeneralCategory", "", true}),
    [](const ::testing::TestParamInfo<SwitchDefinition>& info) { return std::string(info.param.name); });

}  // namespace
