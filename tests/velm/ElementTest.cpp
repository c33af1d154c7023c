// The element base: the factory, type queries, children and lookup.
#include <gtest/gtest.h>

#include "VelmFixtures.h"
#include "velm/ElementFactory.h"
#include "velm/MWispSettings.h"
#include "velm/TARNVelmBLEGeneral.h"
#include "velm/TARNVelmCategory.h"
#include "velm/TARNVelmCheckBox.h"
#include "velm/TARNVelmComboBox.h"
#include "velm/TARNVelmFixedMemPool.h"
#include "velm/TARNVelmOther.h"
#include "velm/TARNVelmParameter.h"
#include "velm/TARNVelmRadioButton.h"
#include "velm/TARNVelmRange.h"
#include "velm/TARNVelmSourceGen.h"
#include "velm/TARNVelmSourceGenList.h"
#include "velm/TARNVelmSpinBox.h"
#include "velm/TARNVelmTextBox.h"
#include "velm/TARNVelmVersion.h"
#include "velm/TARNVelmVersionList.h"

namespace {

using namespace VELM;

// The queries an element answers with itself, by name.
std::vector<std::string> AnsweredQueries(CTARNVelmElement& e) {
  std::vector<std::string> answered;
  // Every answered query must hand back the very object asked. Both sides are compared as untyped
  // addresses, so a type whose element base did not sit at the start of the object would fail here
  // too.
  auto note = [&](const char* query, const void* result) {
    if (result == nullptr) return;
    EXPECT_EQ(result, static_cast<const void*>(&e)) << query;
    answered.push_back(query);
  };
  // The calls run in a fixed order and each answer is appended, so the tests can compare the whole
  // list at once. A query missing from this series would go unnoticed by every test that relies on
  // the helper.
  note("AsSettings", e.AsSettings());
  note("AsCategory", e.AsCategory());
  note("AsParameter", e.AsParameter());
  note("AsSpinBox", e.AsSpinBox());
  note("AsTextBox", e.AsTextBox());
  note("AsRadioButton", e.AsRadioButton());
  note("AsCheckBox", e.AsCheckBox());
  note("AsComboBox", e.AsComboBox());
  note("AsRange", e.AsRange());
  note("AsOther", e.AsOther());
  note("AsFixedMemPool", e.AsFixedMemPool());
  return answered;
}

// A tag handed to the factory, with the one query the resulting element must answer.
struct FactoryCase {
  const char* tag;
  const char* query;  // null: no element
};

class ElementFactoryTest : public testing::TestWithParam<FactoryCase> {};

TEST_P(ElementFactoryTest, MakesTheElementOfTheTag) {
  const FactoryCase& c = GetParam();
  std::unique_ptr<CTARNVelmElement> element = CreateElement(c.tag);
  if (!c.query) {
    EXPECT_EQ(element, nullptr) << c.tag;
    // The checks below dereference the element, so a case that expects none has to stop here.
    return;
  }
  ASSERT_NE(element, nullptr) << c.tag;
  // Comparing the full list demands that the expected query answers and that the other ten return
  // null.
  EXPECT_EQ(AnsweredQueries(*element), std::vector<std::string>{c.query}) << c.tag;
  EXPECT_EQ(element->parent, nullptr);
  EXPECT_TRUE(element->children.empty());
  EXPECT_EQ(element->value, "");
}

// The tag is matched as a whole and without regard to case: sPiNbOx makes a spin box, while
// SpinBox1 and "Spin Box" make nothing. SubCategory answers as a category. Settings and Task are
// tags of the definition file, yet the factory returns null for them, as it does for an empty tag.
INSTANTIATE_TEST_SUITE_P(Cases, ElementFactoryTest,
                         testing::Values(FactoryCase{"SpinBox", "AsSpinBox"}, FactoryCase{"spinbox", "AsSpinBox"},
                                         FactoryCase{"SPINBOX", "AsSpinBox"}, FactoryCase{"sPiNbOx", "AsSpinBox"},
                                         FactoryCase{"Category", "AsCategory"},
                                         FactoryCase{"SubCategory", "AsCategory"},
                                         FactoryCase{"subcategory", "AsCategory"},
                                         FactoryCase{"Parameter", "AsParameter"}, FactoryCase{"TextBox", "AsTextBox"},
                                         FactoryCase{"RadioButton", "AsRadioButton"},
                                         FactoryCase{"CheckBox", "AsCheckBox"}, FactoryCase{"ComboBox", "AsComboBox"},
                                         FactoryCase{"Other", "AsOther"}, FactoryCase{"Range", "AsRange"},
                                         FactoryCase{"fixedmempool", "AsFixedMemPool"}, FactoryCase{"Item", nullptr},
                                         FactoryCase{"<xmlattr>", nullptr}, FactoryCase{"SpinBox1", nullptr},
                                         FactoryCase{"Spin Box", nullptr}, FactoryCase{"", nullptr},
                                         FactoryCase{"Settings", nullptr}, FactoryCase{"Task", nullptr}));

// These types have no query of their own; a version, for instance, answers only AsCategory. Code
// that must tell a version from a plain category needs a dynamic_cast instead.
TEST(ElementTypeQueries, ContainersAnswerAsTheirBase) {
  CTARNVelmBLEGeneral general;
  CTARNVelmVersion version;
  CTARNVelmVersionList versions;
  CTARNVelmSourceGen entry;
  CTARNVelmSourceGenList entries;
  CMWispSettings root;
  EXPECT_EQ(AnsweredQueries(general), std::vector<std::string>{"AsCategory"});
  EXPECT_EQ(AnsweredQueries(version), std::vector<std::string>{"AsCategory"});
  EXPECT_EQ(AnsweredQueries(versions), std::vector<std::string>{"AsCategory"});
  EXPECT_EQ(AnsweredQueries(entry), std::vector<std::string>{"AsOther"});
  EXPECT_EQ(AnsweredQueries(entries), std::vector<std::string>{"AsOther"});
  EXPECT_EQ(AnsweredQueries(root), std::vector<std::string>{"AsSettings"});
}

struct CaseCompareCase {
  std::string a;
  std::string b;
  bool equal;
};

class TagComparison : public testing::TestWithParam<CaseCompareCase> {};

// Strings are compared as bytes in which a lead byte such as 0x83 claims the byte after it. 0x41
// and 0x61 are A and a when they stand alone, but behind a lead byte they belong to another
// character and must not be folded.
TEST_P(TagComparison, FoldsAsciiButNotDoubleByteCharacters) {
  const CaseCompareCase& c = GetParam();
  EXPECT_EQ(EqualsIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

// In 83 81 41 the pair is 83 81, which leaves 41 alone to fold with 61. The bytes c0 and e0 differ
// by 0x20 just as ASCII letters do, yet stay unequal because folding ends at ASCII. In the
// literals a hex escape takes in every hex digit that follows, so the y after \x41 could not be
// replaced by a letter from a to f.
INSTANTIATE_TEST_SUITE_P(
    Cases, TagComparison,
    testing::Values(CaseCompareCase{"Range", "rANGE", true}, CaseCompareCase{"Range", "Ranges", false},
                    // 0x83 0x41 and 0x83 0x61 are two different characters.
                    CaseCompareCase{"\x83\x41", "\x83\x61", false}, CaseCompareCase{"x\x83\x41y", "X\x83\x41Y", true},
                    // A trail byte is no lead byte of the next pair.
                    CaseCompareCase{"\x83\x81\x41", "\x83\x81\x61", true}, CaseCompareCase{"\xc0", "\xe0", false}));

TEST(ElementChildren, FirstOfANameWins) {
  auto category = LoadXml<CTARNVelmCategory>(
      "<Category name=\"Basic\">"
      "  <Parameter symbol=\"CFG_A\">first</Parameter>"
      "  <Parameter symbol=\"CFG_A\">second<SpinBox/></Parameter>"
      "  <Category name=\"Inner\"><Parameter symbol=\"CFG_B\">1</Parameter></Category>"
      "  <SubCategory name=\"Inner\"/>"
      "  <Other/>"
      "  <Other/>"
      "  <Range/>"
      "  <Unknown name=\"CFG_C\"/>"
      "</Category>");
  // The three are CFG_A, Inner and the empty name. The second CFG_A, the SubCategory, the second
  // Other and the Range each meet a name already taken, and Unknown is a tag the factory does not
  // make.
  ASSERT_EQ(category->children.size(), 3u);
  CTARNVelmElement* parameter = category->FindChild("CFG_A");
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->value, "first");
  EXPECT_EQ(parameter->parent, category.get());

  CTARNVelmElement* inner = category->FindChild("Inner");
  ASSERT_NE(inner, nullptr);
  // CFG_B stands only in the first Inner, so finding it tells which of the two elements was kept.
  EXPECT_NE(inner->FindChild("CFG_B"), nullptr) << "the later SubCategory took the name";

  // The first Other takes the empty name; the second and the nameless Range are dropped.
  CTARNVelmElement* nameless = category->FindChild("");
  ASSERT_NE(nameless, nullptr);
  EXPECT_NE(nameless->AsOther(), nullptr);
  // The parameter above did get its parent, so that pointer is set while an element loads and not
  // when it is added. Being in the children is no guarantee of a parent.
  EXPECT_EQ(nameless->parent, nullptr) << "Other loads nothing";
}

TEST(ElementChildren, AddChildLeavesARefusedElementWithTheCaller) {
  CTARNVelmCategory category;
  auto first = std::make_unique<CTARNVelmRange>();
  auto second = std::make_unique<CTARNVelmRange>();
  EXPECT_TRUE(category.AddChild("R", first.get()));
  // Ownership passes only once AddChild has returned true, so the pointer is released after the
  // call. Kept in the unique_ptr, the range would be deleted twice.
  CTARNVelmRange* owned = first.release();
  // After a refusal the unique_ptr still owns the range and frees it at the end of the test;
  // releasing it here would leak it.
  EXPECT_FALSE(category.AddChild("R", second.get()));
  EXPECT_EQ(category.FindChild("R"), owned);
  EXPECT_EQ(category.children.size(), 1u);
}

TEST(ElementLookup, FindsExactNamesOnTwoLevels) {
  auto category = LoadXml<CTARNVelmCategory>(
      "<Category name=\"General\"><Parameter symbol=\"CFG_WISP_USE\"><CheckBox name=\"IDC_CHK_USE\"/>"
      "</Parameter></Category>");
  // The first argument is the key of the direct child, here the parameter's symbol, and the second
  // is the key below it, the check box's name. A miss on either level gives null. Unlike tags,
  // keys are compared with their case.
  EXPECT_NE(category->FindChildOfChild("CFG_WISP_USE", "IDC_CHK_USE"), nullptr);
  EXPECT_EQ(category->FindChildOfChild("CFG_WISP_USE", "IDC_CHK_OTHER"), nullptr);
  EXPECT_EQ(category->FindChildOfChild("CFG_WISP_NONE", "IDC_CHK_USE"), nullptr);
  EXPECT_EQ(category->FindChild("cfg_wisp_use"), nullptr);
  EXPECT_EQ(category->FindChildOfChild("CFG_WISP_USE", "idc_chk_use"), nullptr);
}

TEST(ElementChildren, ClearChildrenEmptiesTheSubtree) {
  auto category = LoadXml<CTARNVelmCategory>(
      "<Category><SubCategory name=\"A\"><Parameter symbol=\"P\"><SpinBox/></Parameter></SubCategory></Category>");
  // Only the direct child A is counted; the parameter and its spin box hang below it.
  ASSERT_EQ(category->children.size(), 1u);
  category->ClearChildren();
  EXPECT_TRUE(category->children.empty());
  EXPECT_EQ(category->FindChild("A"), nullptr);
}

}  // namespace
