// The basic options page: the four boxes loaded, fitted when left, saved.
#include <climits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "GuiFixtures.h"
#include "support/TextConversion.h"

namespace {

// Drives the basic options page through its real window controls. A test fills document.configs,
// shows form 0, types into the edit boxes or reads them, and then calls view->SaveData() to see
// what reaches the configuration. SetUp builds the page for each test, so a test that needs
// another definition destroys the forms, loads the definition and calls ShowForm again, in that
// order. SaveDataTest reuses the fixture with a definition that has no spin boxes.
class PageOptionBasicTest : public FormTest {
protected:
  void SetUp() override { ShowForm(); }

  // Creates a new view and overwrites the pointer in view, so Control and SaveData then work on
  // the new page. The assertion returns only from this function; after SetUp gtest skips the test
  // body, but a test calling this itself would run on.
  void ShowForm() {
    // With the switch off the page disables its boxes, so the tests start with it on.
    document.configs.use = true;
    view = CreateGeneralView();
    ASSERT_NE(nullptr, view);
    forms.ShowForm(0);
  }

  HWND Control(int id) const { return FindControl(view->GetSafeHwnd(), id); }

  CGeneralView* view = nullptr;
};

TEST_F(PageOptionBasicTest, ShowsTheConfigurationValues) {
  document.configs.maxConnectedDevices = 3;
  document.configs.maxGattAttributes = 30;
  document.configs.mtu = 100;
  document.configs.rpaInterval = 1200;
  // SetUp has already shown the form with the default configuration. Showing it again is what
  // loads the new values into the boxes.
  forms.ShowForm(0);

  EXPECT_EQ("3", WindowText(Control(IDC_ED_MAX_CON_DEV_NUM)));
  EXPECT_EQ("30", WindowText(Control(IDC_ED_MAX_GATT_ATTR_NUM)));
  EXPECT_EQ("100", WindowText(Control(IDC_ED_MTU)));
  EXPECT_EQ("1200", WindowText(Control(IDC_ED_RPA_INTERVAL)));
}

TEST_F(PageOptionBasicTest, EachUpDownTakesItsOwnSpinBox) {
  // The expected limits are held here as literals, so a change to the default definition shows up
  // as a failure.
  struct Expected {
    int upDown;
    int lower, upper, firstStep;
  } table[] = {
      {IDC_SPIN_MAX_CON_DEV_NUM, 1, 8, 1},
      {IDC_SPIN_MAX_GATT_ATTR_NUM, 10, 200, 5},
      {IDC_SPIN_MTU, 23, 247, 1},
      {IDC_SPIN_RPA_INTERVAL, 60, 3600, 60},
  };
  for (const Expected& e : table) {
    HWND upDown = Control(e.upDown);
    int lower = 0, upper = 0;
    // UDM_GETRANGE32 writes through a pointer in each of its two parameters, unlike the older
    // range message that packs both limits in its result.
    SendMessageA(upDown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    UDACCEL accel{};
    // A count of 1 copies only the first acceleration step, the one that also rounds typed
    // numbers.
    SendMessageA(upDown, UDM_GETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    EXPECT_EQ(e.lower, lower) << "up-down " << e.upDown;
    EXPECT_EQ(e.upper, upper) << "up-down " << e.upDown;
    EXPECT_EQ(static_cast<UINT>(e.firstStep), accel.nInc) << "up-down " << e.upDown;
    // The edit box is found as the sibling just before the up-down in the window order, the same
    // rule UDS_AUTOBUDDY uses to pick a buddy.
    EXPECT_EQ(10, SendMessageA(GetWindow(upDown, GW_HWNDPREV), EM_GETLIMITTEXT, 0, 0)) << "its edit box";
  }
}

TEST_F(PageOptionBasicTest, TemplateGivesEachEditItsUpDown) {
  // the template's border of an edit box becomes its client edge
  const DWORD editStyle = ES_AUTOHSCROLL | ES_NUMBER | WS_TABSTOP;
  // Masking with this value before comparing requires all these bits and ignores further ones,
  // such as WS_CHILD and WS_VISIBLE.
  const DWORD upDownStyle = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
  const int pairs[][2] = {{IDC_ED_MAX_CON_DEV_NUM, IDC_SPIN_MAX_CON_DEV_NUM},
                          {IDC_ED_MAX_GATT_ATTR_NUM, IDC_SPIN_MAX_GATT_ATTR_NUM},
                          {IDC_ED_MTU, IDC_SPIN_MTU},
                          {IDC_ED_RPA_INTERVAL, IDC_SPIN_RPA_INTERVAL}};
  for (const auto& pair : pairs) {
    HWND edit = Control(pair[0]);
    HWND upDown = Control(pair[1]);
    EXPECT_EQ(editStyle, static_cast<DWORD>(GetWindowLongPtrA(edit, GWL_STYLE)) & editStyle) << "edit " << pair[0];
    EXPECT_TRUE(GetWindowLongPtrA(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) << "edit " << pair[0];
    EXPECT_EQ(upDownStyle, static_cast<DWORD>(GetWindowLongPtrA(upDown, GWL_STYLE)) & upDownStyle)
        << "up-down " << pair[1];
    // Auto-buddying depends on the order of controls in the template: moving an up-down away from
    // its edit box would give it another buddy.
    EXPECT_EQ(edit, reinterpret_cast<HWND>(SendMessageA(upDown, UDM_GETBUDDY, 0, 0))) << "buddy of " << pair[1];
  }
  InitTextConversion();
  EXPECT_EQ(Utf8ToCp932("設定"), FirstTabTitle(view->GetSafeHwnd()));
}

// ES_NUMBER filters typed characters only; text set by the program passes, which is how
// SaveDataTest gets "abc" into a box.
TEST_F(PageOptionBasicTest, BoxesTakeDigitsOnly) {
  HWND mtu = Control(IDC_ED_MTU);
  Type(mtu, "1a2-3 ");
  EXPECT_EQ("123", WindowText(mtu));
}

TEST_F(PageOptionBasicTest, LeavingABoxFitsItsTextButSavesNothing) {
  // Each row breaks one rule: 12 is cut to the upper limit 8, 23 is raised to the next multiple of
  // 5, 300 is cut to 247, and 00512 loses its zeros and is raised to 9 * 60 = 540.
  struct Typed {
    int edit;
    const char* text;
    const char* shown;
  } table[] = {
      {IDC_ED_MAX_CON_DEV_NUM, "12", "8"},
      {IDC_ED_MAX_GATT_ATTR_NUM, "23", "25"},
      {IDC_ED_MTU, "300", "247"},
      {IDC_ED_RPA_INTERVAL, "00512", "540"},
  };
  for (const Typed& t : table) {
    HWND edit = Control(t.edit);
    Type(edit, t.text);
    EXPECT_EQ(t.text, WindowText(edit)) << "before leaving box " << t.edit;
    TabOut(edit);
    EXPECT_EQ(t.shown, WindowText(edit)) << "after leaving box " << t.edit;
  }
  // These are still the defaults. Only the device count and the interval can prove that nothing
  // was saved, since 25 and 247 are also the fitted values.
  EXPECT_EQ(2, document.configs.maxConnectedDevices);
  EXPECT_EQ(25, document.configs.maxGattAttributes);
  EXPECT_EQ(247, document.configs.mtu);
  EXPECT_EQ(900, document.configs.rpaInterval);

  view->SaveData();
  EXPECT_EQ(8, document.configs.maxConnectedDevices);
  EXPECT_EQ(25, document.configs.maxGattAttributes);
  EXPECT_EQ(247, document.configs.mtu);
  EXPECT_EQ(540, document.configs.rpaInterval);
}

TEST_F(PageOptionBasicTest, WithoutSpinBoxesTheTextStaysAsTyped) {
  // The page from SetUp was built from the default definition, so it has to go before a definition
  // without spin boxes is loaded.
  forms.DestroyForms();
  LoadDefinition("<Settings><Configurations><Category name=\"General\"/></Configurations></Settings>");
  ShowForm();
  HWND mtu = Control(IDC_ED_MTU);
  EXPECT_EQ("247", WindowText(mtu));
  Type(mtu, "300");
  TabOut(mtu);
  EXPECT_EQ("300", WindowText(mtu));

  view->SaveData();
  EXPECT_EQ(300, document.configs.mtu);
}

// A commit that does not take the focus (a menu, a toolbar) or a project
// holding values outside the ranges: nothing out of range is saved.
TEST_F(PageOptionBasicTest, SavingFitsEveryBoxAsLeavingItWould) {
  document.configs.maxConnectedDevices = 12;
  document.configs.maxGattAttributes = 23;
  document.configs.mtu = 300;
  document.configs.rpaInterval = 512;
  // Loading does not fit the values: the box shows 300 although the upper limit is 247.
  forms.ShowForm(0);
  EXPECT_EQ("300", WindowText(Control(IDC_ED_MTU)));
  // The box is not left, so its text is still 00512 when SaveData runs.
  Type(Control(IDC_ED_RPA_INTERVAL), "00512");

  view->SaveData();
  EXPECT_EQ(8, document.configs.maxConnectedDevices);
  EXPECT_EQ(25, document.configs.maxGattAttributes);
  EXPECT_EQ(247, document.configs.mtu);
  EXPECT_EQ(540, document.configs.rpaInterval);
  // SaveData also writes the fitted number back, so box and configuration agree afterwards.
  EXPECT_EQ("247", WindowText(Control(IDC_ED_MTU)));
}

// A spin box of base 16 cannot hold a value: its up-down writes 0x00CA into
// a box that takes digits only and reads back in decimal, so the box falls
// to the lower bound when left. The definition markup keeps base 10.
TEST_F(PageOptionBasicTest, ABase16SpinBoxFallsToItsLowerBound) {
  forms.DestroyForms();
  std::string definition = DefaultDefinition();
  const std::string pos = "pos=\"247\"><Accel sec=\"0\" inc=\"1\"/>";
  // If the searched text is not in the definition, find returns npos and replace throws
  // std::out_of_range, so the test cannot pass by accident on an unchanged definition.
  definition.replace(definition.find(pos), pos.size(), "pos=\"201\" base=\"16\"><Accel sec=\"0\" inc=\"1\"/>");
  LoadDefinition(definition);
  document.configs.mtu = 201;
  ShowForm();
  HWND edit = Control(IDC_ED_MTU);
  EXPECT_EQ(16, SendMessageA(Control(IDC_SPIN_MTU), UDM_GETBASE, 0, 0));
  EXPECT_EQ("201", WindowText(edit));
  SetFocus(edit);
  // UDS_ARROWKEYS makes the up-down handle the arrow key of its buddy: 201 plus the step of 1 is
  // 202, written as 0x00CA.
  SendMessageA(edit, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ("0x00CA", WindowText(edit));
  TabOut(edit);
  // Read as decimal, 0x00CA stops at the x and gives 0, which is then raised to the lower limit
  // 23.
  EXPECT_EQ("23", WindowText(edit));
  view->SaveData();
  EXPECT_EQ(23, document.configs.mtu);
}

// The definition's enable="false" holds whenever the page is enabled again.
TEST_F(PageOptionBasicTest, ASpinBoxDisabledByTheDefinitionStaysDisabled) {
  forms.DestroyForms();
  std::string definition = DefaultDefinition();
  const std::string mtu = "name=\"IDC_ED_MTU\"";
  definition.replace(definition.find(mtu), mtu.size(), mtu + " enable=\"false\"");
  LoadDefinition(definition);
  ShowForm();
  HWND useSwitch = Control(IDC_CHK_USE);
  BoxRecorder boxes(IDYES);
  // The click comes at the end of each pass, so the checks see the state its label names: shown,
  // then off, then on again.
  for (const char* step : {"shown", "switched off", "switched on again"}) {
    EXPECT_FALSE(IsWindowEnabled(Control(IDC_ED_MTU))) << step;
    EXPECT_FALSE(IsWindowEnabled(Control(IDC_SPIN_MTU))) << step;
    // The interval box is not disabled by the definition. It follows the switch and so proves that
    // the clicks took effect.
    EXPECT_EQ(std::string(step) != "switched off", IsWindowEnabled(Control(IDC_ED_RPA_INTERVAL)) != FALSE) << step;
    Click(useSwitch);
  }
}

struct SavedText {
  const char* text;
  int32_t saved;
};

// gtest prints the parameter of a failed case with this operator; without it the struct would
// appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const SavedText& c) { return out << '"' << c.text << '"'; }

// A box without a spin box is saved as it reads.
class SaveDataTest : public PageOptionBasicTest, public ::testing::WithParamInterface<SavedText> {
protected:
  // Replaces the base SetUp instead of calling it, so that the only page built comes from the
  // definition without spin boxes.
  void SetUp() override {
    LoadDefinition("<Settings><Configurations><Category name=\"General\"/></Configurations></Settings>");
    ShowForm();
  }
};

TEST_P(SaveDataTest, ReadsTheNumberAtTheFront) {
  // Setting the text directly gets round the digit filter, so signs, letters and blanks can be
  // tried.
  SetWindowTextA(Control(IDC_ED_MAX_CON_DEV_NUM), GetParam().text);
  view->SaveData();
  EXPECT_EQ(GetParam().saved, document.configs.maxConnectedDevices);
}

// Numbers beyond 32 bits become 0 and are not cut to the nearest limit: 2147483647 is kept, while
// 2147483648 gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, SaveDataTest,
                         ::testing::Values(SavedText{" 42 ", 42}, SavedText{"", 0}, SavedText{"abc", 0},
                                           SavedText{"12abc", 12}, SavedText{"-5", -5}, SavedText{"+7", 7},
                                           SavedText{"2147483647", INT32_MAX}, SavedText{"-2147483648", INT32_MIN},
                                           SavedText{"2147483648", 0}, SavedText{"99999999999999999999", 0}));

}  // namespace
