// Kernel-object descriptions: defaults, both XML forms, copying and the base attributes.
#include <gtest/gtest.h>

#include "ReadXml.h"
#include "boundary/TARNCyclicHandler.h"
#include "boundary/TARNEventFlag.h"
#include "boundary/TARNFixedMemPool.h"
#include "boundary/TARNMailbox.h"
#include "boundary/TARNSemaphore.h"
#include "boundary/TARNTask.h"

namespace {

using boost::property_tree::ptree;
using namespace Kernel::Brevo;

// The description read from the top-level element of `xml`.
template <class Description>
Description LoadFrom(const std::string& xml, bool elementForm = false) {
  // The root of the tree stands for the document, so its first child is the element that Load
  // takes.
  ptree tree = ReadXml(xml);
  Description description;
  // EXPECT and not ASSERT, since ASSERT returns without a value and this function has one to
  // return. A test of a node that Load turns down has to call Load itself, as does one that sets
  // fields beforehand.
  EXPECT_TRUE(description.Load(tree.front().second, elementForm));
  return description;
}

// These defaults are what later tests take as the sign of a text that was not accepted, such as
// stack size 256 or attribute bits 0 and 2. A changed default has to be carried into their tables
// too.
TEST(KernelTask, EmptyNodeKeepsEveryDefault) {
  CTARNTask task = LoadFrom<CTARNTask>("<Task/>");
  EXPECT_TRUE(task.hostFlag1);
  EXPECT_TRUE(task.hostFlag2);
  EXPECT_FALSE(task.externalUse);
  EXPECT_EQ(task.name, "");
  EXPECT_EQ(task.objName, "");
  EXPECT_EQ(task.id, "ID_TASK");
  EXPECT_EQ(task.entry, "Task");
  EXPECT_EQ(task.priority, 1u);
  EXPECT_EQ(task.extendedInfo, "");
  // The task attribute is kept in two fields, bit 0 apart from bits 1 and 2. Neither is shifted
  // down, so the default value 2 shows as 0 and 2.
  EXPECT_EQ(task.attrBit0, 0u);
  EXPECT_EQ(task.attrBits12, 2u);
  EXPECT_EQ(task.userAttribute, 0u);
  EXPECT_EQ(task.stackSize, 256u);
  EXPECT_EQ(task.sharedStackId, "");
  EXPECT_FALSE(task.useSharedStack);
  EXPECT_FALSE(task.usePriv);
  EXPECT_EQ(task.privSection, "PRIVSEC_TASK");
}

// In key form the name, objname, externaluse and CFG_TSKID are attributes of the element, and the
// other settings are child elements named by their keys.
TEST(KernelTask, KeyFormReadsEveryKey) {
  CTARNTask task = LoadFrom<CTARNTask>(
      "<Task name=\"Control\" externaluse=\"true\" objname=\"ctl\" CFG_TSKID=\"ID_BLE_CTL_TSK\">"
      "<CFG_TASK>wisp_ctl_task</CFG_TASK><CFG_ITSKPRI>4</CFG_ITSKPRI><CFG_TSKEXINF>7</CFG_TSKEXINF>"
      "<CFG_STKSZ>1024</CFG_STKSZ><CFG_TSKATR>3</CFG_TSKATR><CFG_SSTKID>ID_SSTK</CFG_SSTKID>"
      "<CFG_USESSTK>1</CFG_USESSTK><CFG_TSK_USEPRIV>true</CFG_TSK_USEPRIV>"
      "<CFG_TSK_PRIVSEC>PRIVSEC_BLE</CFG_TSK_PRIVSEC><CFG_TSKATR_USR>9</CFG_TSKATR_USR>"
      "<priority>8</priority></Task>");
  EXPECT_EQ(task.name, "Control");
  EXPECT_TRUE(task.externalUse);
  EXPECT_EQ(task.objName, "ctl");
  EXPECT_EQ(task.id, "ID_BLE_CTL_TSK");
  EXPECT_EQ(task.entry, "wisp_ctl_task");
  // The <priority>8</priority> at the end belongs to the element form. It comes after CFG_ITSKPRI,
  // so it would have won had it been read.
  EXPECT_EQ(task.priority, 4u) << "an element-form key counted in key form";
  EXPECT_EQ(task.extendedInfo, "7");
  EXPECT_EQ(task.stackSize, 1024u);
  // CFG_TSKATR 3 splits into 3 & 1 = 1 and 3 & 6 = 2, while the user attribute 9 stays in one
  // piece.
  EXPECT_EQ(task.attrBit0, 1u);
  EXPECT_EQ(task.attrBits12, 2u);
  EXPECT_EQ(task.sharedStackId, "ID_SSTK");
  EXPECT_TRUE(task.useSharedStack);
  EXPECT_TRUE(task.usePriv);
  EXPECT_EQ(task.privSection, "PRIVSEC_BLE");
  EXPECT_EQ(task.userAttribute, 9u);
}

// A repeated key overwrites the earlier value, so 5 replaces 3. An empty text is a value for a
// string field and replaces the default "Task"; an empty number, by contrast, keeps its default.
TEST(KernelTask, LaterKeyWinsAndEmptyTextStaysEmpty) {
  CTARNTask task = LoadFrom<CTARNTask>(
      "<Task><CFG_ITSKPRI>3</CFG_ITSKPRI><CFG_ITSKPRI>5</CFG_ITSKPRI>"
      "<CFG_TASK></CFG_TASK></Task>");
  EXPECT_EQ(task.priority, 5u);
  EXPECT_EQ(task.entry, "");
}

// A text for CFG_TSKATR and the two fields it must end up in.
struct AttributeCase {
  const char* text;
  uint32_t bit0;
  uint32_t bits12;
};

class KernelTaskAttribute : public testing::TestWithParam<AttributeCase> {};

TEST_P(KernelTaskAttribute, SplitsIntoBit0AndBits12) {
  const AttributeCase& c = GetParam();
  CTARNTask task = LoadFrom<CTARNTask>(std::string("<Task><CFG_TSKATR>") + c.text + "</CFG_TSKATR></Task>");
  EXPECT_EQ(task.attrBit0, c.bit0) << c.text;
  EXPECT_EQ(task.attrBits12, c.bits12) << c.text;
}

// 7 gives 1 and 6. 8 has only bit 3, which neither field keeps, so both become 0 and the default
// does not return. The text x is no number, and there the default 2 stays, as 0 and 2.
INSTANTIATE_TEST_SUITE_P(Cases, KernelTaskAttribute,
                         testing::Values(AttributeCase{"7", 1, 6}, AttributeCase{"8", 0, 0}, AttributeCase{"5", 1, 4},
                                         AttributeCase{"x", 0, 2}));

// A text for CFG_STKSZ and the size read from it; the default 256 marks a text that was turned
// down.
struct NumberCase {
  const char* text;
  uint32_t stackSize;
};

class KernelNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(KernelNumber, ReadsWholeDecimalTextsOnly) {
  const NumberCase& c = GetParam();
  CTARNTask task = LoadFrom<CTARNTask>(std::string("<Task><CFG_STKSZ>") + c.text + "</CFG_STKSZ></Task>");
  EXPECT_EQ(task.stackSize, c.stackSize) << "'" << c.text << "'";
}

// Blanks around the digits and leading zeros are accepted, but a sign or trailing letters spoil
// the whole text. 4294967295 is the largest value 32 bits hold; one more keeps the default and
// does not wrap round to 0.
INSTANTIATE_TEST_SUITE_P(Cases, KernelNumber,
                         testing::Values(NumberCase{"512", 512}, NumberCase{" 512 ", 512}, NumberCase{"0x100", 256},
                                         NumberCase{"512k", 256}, NumberCase{"", 256}, NumberCase{"-1", 256},
                                         NumberCase{"+5", 256}, NumberCase{" +5", 256}, NumberCase{"0005", 5},
                                         NumberCase{"4294967295", 4294967295u}, NumberCase{"4294967296", 256}));

// The same text goes to two flags with opposite defaults. Equal results mean that the text was
// read, and false with true that both flags fell back.
struct FlagCase {
  const char* text;
  bool useSharedStack;  // fall-back false
  bool direct;          // fall-back true
};

class KernelFlag : public testing::TestWithParam<FlagCase> {};

// One text is tried on a task and on a pool, as a single flag could not tell a text read as its
// default from one that was ignored.
TEST_P(KernelFlag, ReadsOneZeroTrueFalse) {
  const FlagCase& c = GetParam();
  CTARNTask task = LoadFrom<CTARNTask>(std::string("<Task><CFG_USESSTK>") + c.text + "</CFG_USESSTK></Task>");
  CTARNFixedMemPool pool =
      LoadFrom<CTARNFixedMemPool>(std::string("<Pool><CFG_MPFDIRECT>") + c.text + "</CFG_MPFDIRECT></Pool>");
  EXPECT_EQ(task.useSharedStack, c.useSharedStack) << c.text;
  EXPECT_EQ(pool.direct, c.direct) << c.text;
}

// Besides true and false only a bare 1 or 0 counts, blanks around it allowed. 01, +1, 00 and -0
// would pass as numbers but leave both defaults, and TRUE shows that case matters.
INSTANTIATE_TEST_SUITE_P(Cases, KernelFlag,
                         testing::Values(FlagCase{"true", true, true}, FlagCase{"1", true, true},
                                         FlagCase{" 1 ", true, true}, FlagCase{"false", false, false},
                                         FlagCase{"0", false, false}, FlagCase{"yes", false, true},
                                         FlagCase{"TRUE", false, true}, FlagCase{"2", false, true},
                                         FlagCase{"01", false, true}, FlagCase{"+1", false, true},
                                         FlagCase{"0001", false, true}, FlagCase{"00", false, true},
                                         FlagCase{"-0", false, true}, FlagCase{"", false, true}));

// Each input has more bits set than a masked kind keeps: 15 & 7 = 7 for the event flag, 7 & 3 = 3
// for the mailbox, 3 & 1 = 1 for the pool. The semaphore and the cyclic handler keep 15 whole.
TEST(KernelMasks, AttributesAreMaskedOrKept) {
  CTARNEventFlag flag = LoadFrom<CTARNEventFlag>("<F CFG_FLGID=\"ID_F\"><CFG_FLGATR>15</CFG_FLGATR></F>");
  CTARNMailbox mailbox = LoadFrom<CTARNMailbox>("<M CFG_MBXID=\"ID_M\"><CFG_MBXATR>7</CFG_MBXATR></M>");
  CTARNFixedMemPool pool = LoadFrom<CTARNFixedMemPool>("<P><CFG_MPFATR>3</CFG_MPFATR></P>");
  CTARNSemaphore semaphore = LoadFrom<CTARNSemaphore>("<S><CFG_SEMATR>15</CFG_SEMATR></S>");
  CTARNCyclicHandler cyclic =
      LoadFrom<CTARNCyclicHandler>("<C><CFG_CYCATR>15</CFG_CYCATR><CFG_CYCATR_USR>300</CFG_CYCATR_USR></C>");
  EXPECT_EQ(flag.attribute, 7u);
  EXPECT_EQ(flag.id, "ID_F");
  EXPECT_EQ(mailbox.attribute, 3u);
  EXPECT_EQ(mailbox.id, "ID_M");
  EXPECT_EQ(pool.attribute, 1u);
  EXPECT_EQ(semaphore.attribute, 15u);
  EXPECT_EQ(cyclic.attribute, 15u);
  EXPECT_EQ(cyclic.userAttribute, 300u);
}

// Each kind has its own attribute for the id, such as CFG_SEMID or CFG_MPFID, and its own child
// keys.
TEST(KernelKeyForm, OtherKindsReadTheirKeys) {
  CTARNSemaphore semaphore = LoadFrom<CTARNSemaphore>(
      "<S CFG_SEMID=\"ID_BLE_HCI_SEM\"><CFG_ISEMCNT>1</CFG_ISEMCNT><CFG_MAXSEM>4</CFG_MAXSEM></S>");
  EXPECT_EQ(semaphore.id, "ID_BLE_HCI_SEM");
  EXPECT_EQ(semaphore.initialCount, 1u);
  EXPECT_EQ(semaphore.maxCount, 4u);

  CTARNFixedMemPool pool = LoadFrom<CTARNFixedMemPool>(
      "<P CFG_MPFID=\"ID_BLE_EVT_MPF\"><CFG_BLKCNT>8</CFG_BLKCNT><CFG_BLKSZ>600</CFG_BLKSZ>"
      "<CFG_MPFDIRECT>0</CFG_MPFDIRECT><CFG_MPFEXP>ble_pool</CFG_MPFEXP></P>");
  EXPECT_EQ(pool.id, "ID_BLE_EVT_MPF");
  EXPECT_EQ(pool.blockCount, 8u);
  EXPECT_EQ(pool.blockSize, 600u);
  // The default is true, so only a 0 that was really read gives false here.
  EXPECT_FALSE(pool.direct);
  EXPECT_EQ(pool.exp, "ble_pool");
  // No key in this node fills extraValue or extraText, so they stay at 0 and empty.
  EXPECT_EQ(pool.extraValue, 0u);
  EXPECT_EQ(pool.extraText, "");

  CTARNCyclicHandler cyclic = LoadFrom<CTARNCyclicHandler>(
      "<C CFG_CYCID=\"ID_BLE_TMR_CYC\"><CFG_CYCHDR>wisp_tick</CFG_CYCHDR><CFG_CYCEXINF>0</CFG_CYCEXINF>"
      "<CFG_CYCTIM>100</CFG_CYCTIM><CFG_CYCPHS>5</CFG_CYCPHS></C>");
  EXPECT_EQ(cyclic.id, "ID_BLE_TMR_CYC");
  EXPECT_EQ(cyclic.handler, "wisp_tick");
  EXPECT_EQ(cyclic.extendedInfo, "0");
  EXPECT_EQ(cyclic.cycleTime, 100u);
  EXPECT_EQ(cyclic.phase, 5u);

  // Empty elements show the defaults of the remaining kinds, above all the id each one starts
  // with.
  CTARNCyclicHandler plain = LoadFrom<CTARNCyclicHandler>("<C/>");
  EXPECT_EQ(plain.id, "ID_CYC");
  EXPECT_EQ(plain.handler, "cyc_func");
  EXPECT_EQ(plain.cycleTime, 10u);
  EXPECT_EQ(LoadFrom<CTARNSemaphore>("<S/>").maxCount, 255u);
  EXPECT_EQ(LoadFrom<CTARNMailbox>("<M/>").id, "ID_MBX");
  EXPECT_EQ(LoadFrom<CTARNEventFlag>("<F/>").id, "ID_FLG");
  EXPECT_EQ(LoadFrom<CTARNFixedMemPool>("<P/>").id, "ID_MPF");
}

// A text for the event flag's initial pattern and the bits expected from it.
struct PatternCase {
  const char* text;
  uint32_t pattern;
};

class KernelPattern : public testing::TestWithParam<PatternCase> {};

// Key form takes the pattern from CFG_IFLGPTN and element form from <pattern>. Both must read a
// text alike, so a change to the reading of one has to reach the other.
TEST_P(KernelPattern, ReadsHexOrLeadingDecimalInBothForms) {
  const PatternCase& c = GetParam();
  CTARNEventFlag keyed = LoadFrom<CTARNEventFlag>(std::string("<F><CFG_IFLGPTN>") + c.text + "</CFG_IFLGPTN></F>");
  CTARNEventFlag element = LoadFrom<CTARNEventFlag>(std::string("<F><pattern>") + c.text + "</pattern></F>", true);
  EXPECT_EQ(keyed.initialPattern, c.pattern) << "'" << c.text << "'";
  EXPECT_EQ(element.initialPattern, c.pattern) << "'" << c.text << "'";
}

// Patterns are read more loosely than other numbers: 12ab gives 12, where a stack size of 512k is
// turned down. Hex needs a lower-case x, though its digits may be of either case. 0X0F therefore
// gives 0, the decimal that ends at the X, and a bare 0x gives 0 as well.
INSTANTIATE_TEST_SUITE_P(Cases, KernelPattern,
                         testing::Values(PatternCase{"0x0F", 15}, PatternCase{"0x1f", 31}, PatternCase{"15", 15},
                                         PatternCase{"0X0F", 0}, PatternCase{"0x", 0}, PatternCase{"12ab", 12},
                                         PatternCase{"7 and more", 7}, PatternCase{"", 0}, PatternCase{"x1", 0},
                                         PatternCase{"0xFFFFFFFF", 4294967295u}));

// Element form takes the id from a plain `id` attribute and the rest from lower-case children,
// some of them nested, as in <shared_stack> and <block>.
TEST(KernelElementForm, ReadsTheLowerCaseElements) {
  CTARNTask task = LoadFrom<CTARNTask>(
      "<task id=\"ID_BLE_SM_TSK\"><name>wisp_sm_task</name><priority>4</priority>"
      "<extended_info>2</extended_info><local_stack_size>768</local_stack_size><attribute>6</attribute>"
      "<shared_stack><use>1</use><id>ID_SSTK1</id></shared_stack><CFG_ITSKPRI>9</CFG_ITSKPRI></task>",
      true);
  EXPECT_EQ(task.id, "ID_BLE_SM_TSK");
  // The <name> child is the task's entry function, not its `name` field; for a cyclic handler it
  // fills `handler` in the same way.
  EXPECT_EQ(task.entry, "wisp_sm_task");
  // CFG_ITSKPRI 9 stands last in the node and is still ignored, the mirror of the key-form test.
  EXPECT_EQ(task.priority, 4u);
  EXPECT_EQ(task.extendedInfo, "2");
  EXPECT_EQ(task.stackSize, 768u);
  // The split is that of the key form: 6 & 1 = 0 and 6 & 6 = 6.
  EXPECT_EQ(task.attrBit0, 0u);
  EXPECT_EQ(task.attrBits12, 6u);
  EXPECT_TRUE(task.useSharedStack);
  EXPECT_EQ(task.sharedStackId, "ID_SSTK1");

  CTARNFixedMemPool pool = LoadFrom<CTARNFixedMemPool>(
      "<mpf id=\"ID_BLE_EVT_MPF\"><block><count>6</count><size>600</size></block><attribute>1</attribute></mpf>", true);
  EXPECT_EQ(pool.blockCount, 6u);
  EXPECT_EQ(pool.blockSize, 600u);
  EXPECT_EQ(pool.attribute, 1u);
  // The node says nothing about `direct`, so the default stays.
  EXPECT_TRUE(pool.direct);

  CTARNCyclicHandler cyclic = LoadFrom<CTARNCyclicHandler>(
      "<cyc><name>tick</name><extended_info>1</extended_info><cycle>50</cycle><phase>2</phase>"
      "<attribute>3</attribute></cyc>",
      true);
  EXPECT_EQ(cyclic.handler, "tick");
  EXPECT_EQ(cyclic.extendedInfo, "1");
  EXPECT_EQ(cyclic.cycleTime, 50u);
  EXPECT_EQ(cyclic.phase, 2u);
  EXPECT_EQ(cyclic.attribute, 3u);

  CTARNMailbox mailbox = LoadFrom<CTARNMailbox>("<mbx id=\"ID_M\"><attribute>6</attribute></mbx>", true);
  EXPECT_EQ(mailbox.id, "ID_M");
  // The mailbox mask holds in this form too: 6 & 3 = 2.
  EXPECT_EQ(mailbox.attribute, 2u);
}

// The attributes `name` and CFG_TSKID count in key form only. The shared stack's id is taken only
// when <use> is on, so a task without a shared stack does not carry a stale id.
TEST(KernelElementForm, IgnoresBaseAttributesAndUnsharedStackId) {
  CTARNTask task = LoadFrom<CTARNTask>(
      "<task name=\"n\" CFG_TSKID=\"ID_X\"><shared_stack><use>0</use><id>ID_SSTK1</id></shared_stack></task>", true);
  EXPECT_EQ(task.name, "");
  EXPECT_EQ(task.id, "ID_TASK");
  EXPECT_FALSE(task.useSharedStack);
  EXPECT_EQ(task.sharedStackId, "");
}

// A node with a marker such as <net_use> set is claimed, and Load in element form returns false
// for it before it changes a field.
TEST(KernelElementForm, ClaimedNodeLeavesTheDescriptionAlone) {
  ptree tree = ReadXml("<task id=\"ID_NET\"><net_use>1</net_use><priority>9</priority></task>");
  CTARNTask task;
  // 3 is neither the default 1 nor the node's 9, so both a reset and a partial read would show.
  task.priority = 3;
  EXPECT_FALSE(task.Load(tree.front().second, true));
  EXPECT_EQ(task.priority, 3u);
  EXPECT_EQ(task.id, "ID_TASK");
  // The key form does not look at the markers.
  EXPECT_TRUE(task.Load(tree.front().second, false));
}

// The children of a task node, and whether the node counts as unclaimed with them.
struct MarkerCase {
  const char* children;
  bool unclaimed;
};

class KernelMarkers : public testing::TestWithParam<MarkerCase> {};

// The markers are <net_use>, <devuse> and <system_use>. IsUnclaimed looks only at the node, so a
// fresh task will do to ask it.
TEST_P(KernelMarkers, UnclaimedWhenAllThreeReadZero) {
  const MarkerCase& c = GetParam();
  ptree tree = ReadXml(std::string("<task>") + c.children + "</task>");
  EXPECT_EQ(CTARNTask().IsUnclaimed(tree.front().second), c.unclaimed) << c.children;
}

// An absent marker and one that is no number both read as 0. Any other number claims the node,
// even a negative one: -1 counts here, while a stack size of -1 is turned down.
INSTANTIATE_TEST_SUITE_P(Cases, KernelMarkers,
                         testing::Values(MarkerCase{"", true}, MarkerCase{"<net_use>abc</net_use>", true},
                                         MarkerCase{"<net_use>0</net_use><devuse> 0 </devuse>", true},
                                         MarkerCase{"<devuse>2</devuse>", false},
                                         MarkerCase{"<system_use>-1</system_use>", false}));

TEST(KernelElementForm, CounterWithoutLimitResetsMaxCount) {
  ptree tree = ReadXml("<sem><counter><initial>2</initial></counter><attribute>1</attribute></sem>");
  CTARNSemaphore semaphore;
  // Set by hand so that a maxCount merely left alone would stay 10. A <counter> without a limit
  // has to bring back the default 255, even in an object used before.
  semaphore.maxCount = 10;
  EXPECT_TRUE(semaphore.Load(tree.front().second, true));
  EXPECT_EQ(semaphore.initialCount, 2u);
  EXPECT_EQ(semaphore.maxCount, 255u);
  EXPECT_EQ(semaphore.attribute, 1u);
}

// The attributes already on the node are replaced, so "old" must be gone, and no id is written
// although the task has one.
TEST(KernelBase, SaveAttributesPutsTheThreeAttributes) {
  CTARNTask task = LoadFrom<CTARNTask>("<Task name=\"Control\" externaluse=\"1\" CFG_TSKID=\"ID_A\"/>");
  ptree node = ReadXml("<task name=\"old\"><priority>4</priority></task>").front().second;
  task.SaveAttributes(node);
  // The property tree keeps an element's attributes in a child named <xmlattr>, in the order they
  // were added, so the walk below also checks their order.
  const ptree& attributes = node.get_child("<xmlattr>");
  ASSERT_EQ(attributes.size(), 3u);
  auto attribute = attributes.begin();
  EXPECT_EQ(attribute->first, "name");
  EXPECT_EQ(attribute->second.data(), "Control");
  ++attribute;
  EXPECT_EQ(attribute->first, "externaluse");
  // The flag was read from 1 but is written as true.
  EXPECT_EQ(attribute->second.data(), "true");
  ++attribute;
  EXPECT_EQ(attribute->first, "objname");
  // An empty objname is written all the same.
  EXPECT_EQ(attribute->second.data(), "");
  EXPECT_EQ(node.get<std::string>("priority"), "4");
  // The two children are <xmlattr> and the <priority> that was there before.
  EXPECT_EQ(node.size(), 2u) << "only the attributes are written";
}

TEST(KernelBase, CopyResetAndCopyFrom) {
  CTARNFixedMemPool pool = LoadFrom<CTARNFixedMemPool>(
      "<P name=\"events\" objname=\"o\" CFG_MPFID=\"ID_BLE_EVT_MPF\"><CFG_BLKCNT>8</CFG_BLKCNT>"
      "<CFG_MPFDIRECT>0</CFG_MPFDIRECT></P>");
  // These three fields are set by hand to values other than their defaults, since the node above
  // does not fill them and a copy that left them out would go unnoticed.
  pool.hostFlag2 = false;
  pool.extraValue = 7;
  pool.extraText = "kept";

  CTARNFixedMemPool copy(pool);
  CTARNFixedMemPool target;
  // CopyFrom has to match the copy constructor, so the loop puts both objects through the same
  // checks. A field added to the pool belongs in both ways of copying.
  target.CopyFrom(pool);
  for (const CTARNFixedMemPool* p : {&copy, &target}) {
    EXPECT_FALSE(p->hostFlag2);
    EXPECT_EQ(p->name, "events");
    EXPECT_EQ(p->objName, "o");
    EXPECT_EQ(p->id, "ID_BLE_EVT_MPF");
    EXPECT_EQ(p->blockCount, 8u);
    EXPECT_FALSE(p->direct);
    EXPECT_EQ(p->extraValue, 7u);
    EXPECT_EQ(p->extraText, "kept");
  }

  CTARNTask base;
  // CopyBase works across kinds, here from a pool to a task. It takes the shared fields, such as
  // the name and host flags, and leaves the id, which belongs to the kind: ID_TASK stays.
  base.CopyBase(pool);
  EXPECT_FALSE(base.hostFlag2);
  EXPECT_EQ(base.name, "events");
  EXPECT_EQ(base.id, "ID_TASK");

  // Reset brings back the defaults of the shared fields as well as the pool's own, including those
  // set by hand.
  pool.Reset();
  EXPECT_TRUE(pool.hostFlag2);
  EXPECT_EQ(pool.name, "");
  EXPECT_EQ(pool.id, "ID_MPF");
  EXPECT_EQ(pool.blockCount, 1u);
  EXPECT_EQ(pool.blockSize, 64u);
  EXPECT_TRUE(pool.direct);
  EXPECT_EQ(pool.extraText, "");

  // Reset through the base resets the whole description.
  Kernel::CTARNKernelObjBase& asBase = target;
  // target still holds the copied id and 8 blocks at this point. The call through the base type
  // must reach the pool's own Reset, or these two would survive it.
  asBase.Reset();
  EXPECT_EQ(target.id, "ID_MPF");
  EXPECT_EQ(target.blockCount, 1u);
}

}  // namespace
