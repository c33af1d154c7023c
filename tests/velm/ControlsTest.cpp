// Parameters and control elements: members, defaults and attribute readers.
#include <gtest/gtest.h>

#include "VelmFixtures.h"
#include "support/TextConversion.h"
#include "velm/TARNVelmCategory.h"
#include "velm/TARNVelmCheckBox.h"
#include "velm/TARNVelmComboBox.h"
#include "velm/TARNVelmOther.h"
#include "velm/TARNVelmParameter.h"
#include "velm/TARNVelmRadioButton.h"
#include "velm/TARNVelmRange.h"
#include "velm/TARNVelmSpinBox.h"
#include "velm/TARNVelmTextBox.h"

namespace {

using namespace VELM;

// UDACCEL is a plain Windows structure without a comparison, so its two numbers are copied into
// pairs, seconds first, which can be compared as a whole list.
std::vector<std::pair<UINT, UINT>> Accels(const CTARNVelmSpinBox& spinBox) {
  std::vector<std::pair<UINT, UINT>> pairs;
  for (const UDACCEL& accel : spinBox.accels) pairs.emplace_back(accel.nSec, accel.nInc);
  return pairs;
}

// The values a definition may leave out. Without an Accel child there is still one acceleration
// entry, a step of 1 after 1000 seconds, so the list is not empty.
TEST(SpinBox, DefaultsWithoutAttributesOrChildren) {
  // Declared before the spin box, which keeps a bare pointer to it as its parent, so that it is
  // destroyed after it.
  CTARNVelmCategory owner;
  auto spinBox = LoadXml<CTARNVelmSpinBox>("<SpinBox/>", &owner);
  EXPECT_EQ(spinBox->GetName(), "SpinBox1");
  EXPECT_TRUE(spinBox->enable);
  EXPECT_EQ(spinBox->lower, 0);
  EXPECT_EQ(spinBox->upper, 100);
  EXPECT_EQ(spinBox->pos, 0);
  EXPECT_EQ(spinBox->base, 10);
  EXPECT_EQ(Accels(*spinBox), (std::vector<std::pair<UINT, UINT>>{{1000, 1}}));
  EXPECT_EQ(spinBox->parent, &owner);
}

TEST(SpinBox, ReadsAttributesAndAccelsInOrder) {
  // The Item between the Accel elements is passed over. Each Accel fills its own gaps: without inc
  // the step is 1, giving {2, 1}, and without sec the time is 1000, giving {1000, 600}. The
  // entries stay in document order although the times need not rise.
  auto spinBox = LoadXml<CTARNVelmSpinBox>(
      "<SpinBox name=\"IDC_ED_RPA_INTERVAL\" enable=\"false\" lower=\"-60\" upper=\"3600\" pos=\"900\" base=\"16\">"
      "<Accel sec=\"0\" inc=\"60\"/><Item/><Accel sec=\"2\"/><Accel inc=\"600\"/></SpinBox>");
  EXPECT_EQ(spinBox->GetName(), "IDC_ED_RPA_INTERVAL");
  EXPECT_FALSE(spinBox->enable);
  EXPECT_EQ(spinBox->lower, -60);
  EXPECT_EQ(spinBox->upper, 3600);
  EXPECT_EQ(spinBox->pos, 900);
  EXPECT_EQ(spinBox->base, 16);
  EXPECT_EQ(Accels(*spinBox), (std::vector<std::pair<UINT, UINT>>{{0, 60}, {2, 1}, {1000, 600}}));
}

struct NumberCase {
  const char* text;
  // 100 is the default of upper, so in this table it means that the text was refused.
  int32_t upper;
};

class SpinBoxNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(SpinBoxNumber, ReadsWholeDecimalTextsOnly) {
  const NumberCase& c = GetParam();
  auto spinBox = LoadXml<CTARNVelmSpinBox>(std::string("<SpinBox upper=\"") + c.text + "\"/>");
  EXPECT_EQ(spinBox->upper, c.upper) << "'" << c.text << "'";
}

// White space around a number and a leading sign are accepted; anything else beside the digits
// refuses the whole text. A value out of range is not cut to the nearest limit: 2147483648 gives
// 100, not 2147483647.
INSTANTIATE_TEST_SUITE_P(Cases, SpinBoxNumber,
                         testing::Values(NumberCase{"250", 250}, NumberCase{" 250 ", 250}, NumberCase{"-5", -5},
                                         NumberCase{"+7", 7}, NumberCase{"abc", 100}, NumberCase{"0x10", 100},
                                         NumberCase{"25 0", 100}, NumberCase{"", 100},
                                         NumberCase{"2147483647", 2147483647}, NumberCase{"2147483648", 100},
                                         NumberCase{"-2147483649", 100}));

struct SwitchCase {
  const char* text;
  bool on;
};

class ControlSwitch : public testing::TestWithParam<SwitchCase> {};

// An attribute that is present counts as off unless it reads exactly "true", so an empty or
// miswritten enable turns the control off. Leaving enable out keeps it on.
TEST_P(ControlSwitch, OnlyTheExactWordTrueIsOn) {
  const SwitchCase& c = GetParam();
  // Two attributes of two control types are read from the same text, so the rule is shown to be
  // shared.
  auto textBox = LoadXml<CTARNVelmTextBox>(std::string("<TextBox enable=\"") + c.text + "\"/>");
  auto checkBox = LoadXml<CTARNVelmCheckBox>(std::string("<CheckBox checked=\"") + c.text + "\"/>");
  EXPECT_EQ(textBox->enable, c.on) << c.text;
  EXPECT_EQ(checkBox->checked, c.on) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlSwitch,
                         testing::Values(SwitchCase{"true", true}, SwitchCase{"True", false}, SwitchCase{"TRUE", false},
                                         SwitchCase{"1", false}, SwitchCase{" true", false}, SwitchCase{"", false},
                                         SwitchCase{"false", false}));

TEST(Buttons, CheckBoxAndRadioButtonShareTheirLoading) {
  auto checkBox = LoadXml<CTARNVelmCheckBox>("<CheckBox/>");
  EXPECT_EQ(checkBox->GetName(), "CheckBox1");
  EXPECT_TRUE(checkBox->enable);
  EXPECT_EQ(checkBox->text, "");
  EXPECT_FALSE(checkBox->checked);
  // The default "0" is set by loading. A check box that was merely constructed has an empty value,
  // as the end of this test shows.
  EXPECT_EQ(checkBox->value, "0");

  auto radio = LoadXml<CTARNVelmRadioButton>(
      "<RadioButton name=\"IDC_RB_A\" text=\"  \xe3\x81\x82 \" checked=\"true\" data=\"\"/>");
  EXPECT_EQ(radio->GetName(), "IDC_RB_A");
  EXPECT_EQ(radio->text, "  \xe3\x81\x82 ") << "texts stay as read";
  EXPECT_TRUE(radio->checked);
  // Present but empty and missing are different things: the first gives an empty value, the second
  // "0".
  EXPECT_EQ(radio->value, "") << "an empty data attribute is not the default";

  EXPECT_EQ(CTARNVelmRadioButton().GetName(), "Radio1");
  EXPECT_EQ(CTARNVelmCheckBox().value, "") << "before loading";
}

TEST(TextBox, ReadsNameEnableAndText) {
  auto textBox = LoadXml<CTARNVelmTextBox>("<TextBox/>");
  EXPECT_EQ(textBox->GetName(), "TextBox1");
  EXPECT_TRUE(textBox->enable);
  EXPECT_EQ(textBox->text, "");
  // The pointer is given a newly loaded object, so nothing of the first text box carries over.
  textBox = LoadXml<CTARNVelmTextBox>("<TextBox name=\"IDC_ED_NAME\" text=\"wisp\"/>");
  EXPECT_EQ(textBox->GetName(), "IDC_ED_NAME");
  EXPECT_EQ(textBox->text, "wisp");
}

// The symbol attribute serves as the element's name, by which FindChild looks it up.
TEST(Parameter, TextOnlyIsTheValue) {
  auto parameter = LoadXml<CTARNVelmParameter>("<Parameter symbol=\"CFG_WISP_MTU\" alias=\"mtu\">247</Parameter>");
  EXPECT_EQ(parameter->GetName(), "CFG_WISP_MTU");
  EXPECT_EQ(parameter->GetAlias(), "mtu");
  EXPECT_EQ(parameter->value, "247");
  EXPECT_TRUE(parameter->children.empty());
}

// A parameter has either a value or controls. As soon as one child element is present, the text
// beside it is dropped, here 247.
TEST(Parameter, AnyChildElementEmptiesTheValue) {
  auto withSpinBox =
      LoadXml<CTARNVelmParameter>("<Parameter symbol=\"CFG_WISP_MTU\">247<SpinBox name=\"IDC_ED_MTU\"/></Parameter>");
  EXPECT_EQ(withSpinBox->value, "");
  ASSERT_EQ(withSpinBox->children.size(), 1u);
  CTARNVelmElement* spinBox = withSpinBox->FindChild("IDC_ED_MTU");
  ASSERT_NE(spinBox, nullptr);
  EXPECT_EQ(spinBox->parent, withSpinBox.get());

  // Even a tag that makes no child, such as Note, empties the value. It is the presence of an
  // element in the markup that counts, not what was loaded from it.
  auto withUnknown = LoadXml<CTARNVelmParameter>("<Parameter symbol=\"CFG_X\">5<Note/></Parameter>");
  EXPECT_EQ(withUnknown->value, "");
  EXPECT_TRUE(withUnknown->children.empty());
}

TEST(ComboBox, ConvertsItemTextsAndKeepsData) {
  // Loading converts the item texts to code page 932, so the conversion has to be set up before
  // LoadXml.
  InitTextConversion();
  auto comboBox = LoadXml<CTARNVelmComboBox>(
      "<ComboBox name=\"IDC_CB_PHY\" selectedindex=\"1\" enable=\"false\">"
      "<Item text=\"1M \xe3\x83\x93\xe3\x83\x83\xe3\x83\x88\" data=\"1\"/><Accel/><Item/>"
      "<Item text=\"Coded\" data=\"\"/></ComboBox>");
  EXPECT_EQ(comboBox->GetName(), "IDC_CB_PHY");
  EXPECT_FALSE(comboBox->enable);
  EXPECT_EQ(comboBox->selectedIndex, 1);
  using Items = std::vector<std::pair<std::string, std::string>>;
  // The three katakana take three bytes each in UTF-8 and two each here. The Accel is passed over,
  // the bare Item becomes an empty text with data "0", and the empty data of the last one stays
  // empty.
  EXPECT_EQ(comboBox->items, (Items{{"1M \x83\x72\x83\x62\x83\x67", "1"}, {"", "0"}, {"Coded", ""}}));

  auto empty = LoadXml<CTARNVelmComboBox>("<ComboBox/>");
  EXPECT_EQ(empty->GetName(), "ComboBox1");
  EXPECT_EQ(empty->selectedIndex, 0);
  // A box without any Item still gets one entry, so the default index 0 points at something.
  EXPECT_EQ(empty->items, (Items{{"", "0"}}));
}

// Unlike the controls, a range has no default name, and its upper bound starts at 0 and not at
// 100.
TEST(Range, DefaultsToAnEmptyNameAndZeroes) {
  auto range = LoadXml<CTARNVelmRange>("<Range/>");
  EXPECT_EQ(range->GetName(), "");
  EXPECT_EQ(range->lower, 0);
  EXPECT_EQ(range->upper, 0);
  range = LoadXml<CTARNVelmRange>("<Range name=\"R\" lower=\"23\" upper=\"247\"/>");
  EXPECT_EQ(range->GetName(), "R");
  EXPECT_EQ(range->lower, 23);
  EXPECT_EQ(range->upper, 247);
}

// Loading is a no-op for this type: name, parent, text and children in the markup are all ignored,
// and the object stays as constructed.
TEST(Other, LoadsNothing) {
  // Given as the parent so that the null found below shows it was ignored, and not merely absent.
  CTARNVelmCategory owner;
  auto other = LoadXml<CTARNVelmOther>("<Other name=\"N\">text<Parameter symbol=\"P\"/></Other>", &owner);
  EXPECT_EQ(other->GetName(), "");
  EXPECT_EQ(other->parent, nullptr);
  EXPECT_EQ(other->value, "");
  EXPECT_TRUE(other->children.empty());
}

}  // namespace
