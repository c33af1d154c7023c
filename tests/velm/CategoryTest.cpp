// Categories, the General category's kernel-object lists and the memory-pool element.
#include <gtest/gtest.h>

#include "VelmFixtures.h"
#include "velm/TARNVelmBLEGeneral.h"
#include "velm/TARNVelmFixedMemPool.h"
#include "velm/TARNVelmSpinBox.h"

namespace {

using namespace VELM;

// Works for every list whose entries have an id. Order and duplicates are kept, so a comparison
// with the result checks both.
template <class Description>
std::vector<std::string> Ids(const std::vector<Description>& list) {
  std::vector<std::string> ids;
  for (const Description& d : list) ids.push_back(d.id);
  return ids;
}

// The lists take objects as they come: ID_A and ID_P appear twice and stay two entries each, with
// their own values. Tags match by exact case, so `<task>` is neither a task nor a child.
TEST(BLEGeneral, ListsEveryKernelObjectInDocumentOrder) {
  auto general = LoadXml<CTARNVelmBLEGeneral>(
      "<Category name=\"General\">"
      "  <Task CFG_TSKID=\"ID_A\"><CFG_ITSKPRI>4</CFG_ITSKPRI></Task>"
      "  <FixedMemPool CFG_MPFID=\"ID_P\"><CFG_BLKCNT>8</CFG_BLKCNT></FixedMemPool>"
      "  <Task CFG_TSKID=\"ID_B\"/>"
      "  <Parameter symbol=\"CFG_WISP_USE\"><CheckBox name=\"IDC_CHK_USE\"/></Parameter>"
      "  <Task CFG_TSKID=\"ID_A\"><CFG_ITSKPRI>6</CFG_ITSKPRI></Task>"
      "  <FixedMemPool CFG_MPFID=\"ID_P\"/>"
      "  <Semaphore CFG_SEMID=\"ID_S\"/><EventFlag CFG_FLGID=\"ID_F\"/><Mailbox CFG_MBXID=\"ID_M\"/>"
      "  <CyclicHandler CFG_CYCID=\"ID_C\"/>"
      "  <task CFG_TSKID=\"ID_LOWER\"/>"
      "</Category>");
  EXPECT_EQ(general->GetName(), "General");
  EXPECT_EQ(Ids(general->tasks), (std::vector<std::string>{"ID_A", "ID_B", "ID_A"}));
  EXPECT_EQ(general->tasks[0].priority, 4u);
  EXPECT_EQ(general->tasks[2].priority, 6u);
  EXPECT_EQ(Ids(general->fixedMemPools), (std::vector<std::string>{"ID_P", "ID_P"}));
  EXPECT_EQ(general->fixedMemPools[0].blockCount, 8u);
  // The second pool has no CFG_BLKCNT, so this is the default and not a value carried over from
  // the pool before it.
  EXPECT_EQ(general->fixedMemPools[1].blockCount, 1u);
  EXPECT_EQ(Ids(general->semaphores), std::vector<std::string>{"ID_S"});
  EXPECT_EQ(Ids(general->eventFlags), std::vector<std::string>{"ID_F"});
  EXPECT_EQ(Ids(general->mailboxes), std::vector<std::string>{"ID_M"});
  EXPECT_EQ(Ids(general->cyclicHandlers), std::vector<std::string>{"ID_C"});
  // Only the Parameter counts. An object that also became a child would raise this number.
  ASSERT_EQ(general->children.size(), 1u) << "kernel-object tags are no elements";
  // Looks up two levels by name: the parameter by its symbol, then the control below it.
  EXPECT_NE(general->FindChildOfChild("CFG_WISP_USE", "IDC_CHK_USE"), nullptr);
}

// The same kind of object can take two ways. `<FixedMemPool>` goes into the General category's
// list, while the lower-case tag makes a child element that carries a pool list of its own and is
// found by its name attribute.
TEST(BLEGeneral, LowerCasePoolTagBecomesAnElement) {
  auto general = LoadXml<CTARNVelmBLEGeneral>(
      "<Category name=\"General\"><fixedmempool name=\"pools\" CFG_MPFID=\"ID_X\"/></Category>");
  EXPECT_TRUE(general->fixedMemPools.empty());
  CTARNVelmElement* element = general->FindChild("pools");
  ASSERT_NE(element, nullptr);
  ASSERT_NE(element->AsFixedMemPool(), nullptr);
  EXPECT_EQ(Ids(element->AsFixedMemPool()->fixedMemPools), std::vector<std::string>{"ID_X"});
  EXPECT_EQ(element->parent, general.get());
}

TEST(BLEGeneral, ClearChildrenEmptiesTheListsAndChildren) {
  // One object of each kind and one child, so each container has something to lose.
  auto general = LoadXml<CTARNVelmBLEGeneral>(
      "<Category name=\"General\"><Task/><Semaphore/><EventFlag/><Mailbox/><FixedMemPool/><CyclicHandler/>"
      "<SubCategory name=\"Basic\"/></Category>");
  general->ClearChildren();
  EXPECT_TRUE(general->tasks.empty());
  EXPECT_TRUE(general->semaphores.empty());
  EXPECT_TRUE(general->eventFlags.empty());
  EXPECT_TRUE(general->mailboxes.empty());
  EXPECT_TRUE(general->fixedMemPools.empty());
  EXPECT_TRUE(general->cyclicHandlers.empty());
  EXPECT_TRUE(general->children.empty());
  // Clearing removes the contents only; the category keeps its name.
  EXPECT_EQ(general->GetName(), "General");
}

// Unlike the General category's list, this element holds an id once. Loading the same node twice
// leaves one entry where plain appending would leave two.
TEST(FixedMemPoolElement, KeepsOneDescriptionPerId) {
  boost::property_tree::ptree tree =
      ReadXml("<FixedMemPool name=\"pools\" CFG_MPFID=\"ID_BLE_EVT_MPF\"><CFG_BLKSZ>600</CFG_BLKSZ></FixedMemPool>");
  CTARNVelmFixedMemPool element;
  // front() is the pair of tag and node that Load takes. The null stands for an element without a
  // parent.
  element.Load(tree.front(), nullptr);
  element.Load(tree.front(), nullptr);
  EXPECT_EQ(element.GetName(), "pools");
  ASSERT_EQ(Ids(element.fixedMemPools), std::vector<std::string>{"ID_BLE_EVT_MPF"});
  EXPECT_EQ(element.fixedMemPools[0].blockSize, 600u);
  // The description takes over the element's name attribute.
  EXPECT_EQ(element.fixedMemPools[0].name, "pools");
}

// Loading goes down level by level: the SubCategory becomes a category of its own, and its
// Parameter and SpinBox hang below it and not below the outer one.
TEST(Category, SubCategoryLoadsItsOwnChildren) {
  auto category = LoadXml<CTARNVelmCategory>(
      "<Category name=\"General\"><SubCategory name=\"Basic\"><Parameter symbol=\"CFG_WISP_MTU\">"
      "<SpinBox name=\"IDC_ED_MTU\" pos=\"185\"/></Parameter></SubCategory><Task/></Category>");
  // The `<Task/>` adds no child in a plain category either.
  EXPECT_EQ(category->children.size(), 1u);
  CTARNVelmElement* basic = category->FindChild("Basic");
  ASSERT_NE(basic, nullptr);
  ASSERT_NE(basic->AsCategory(), nullptr);
  // Each element points back to the one that directly holds it, so the parent is the outer
  // category object itself.
  EXPECT_EQ(basic->parent, category.get());
  CTARNVelmElement* spinBox = basic->FindChildOfChild("CFG_WISP_MTU", "IDC_ED_MTU");
  ASSERT_NE(spinBox, nullptr);
  ASSERT_NE(spinBox->AsSpinBox(), nullptr);
  EXPECT_EQ(spinBox->AsSpinBox()->pos, 185);
}

}  // namespace
