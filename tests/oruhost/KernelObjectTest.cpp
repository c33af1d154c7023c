// The host's copies of kernel-object descriptions: fields, keys, changes.
#include <gtest/gtest.h>

#include "KernelFixtures.h"
#include "oruhost/host/HostError.h"

namespace {

using namespace Kernel::Brevo;

std::vector<std::string> FieldNames(const KernelObject& object) {
  std::vector<std::string> names;
  for (const auto& field : object.Fields()) names.push_back(field.first);
  return names;
}

TEST(KernelObject, FieldsComeInDeclarationOrderWithTheBase) {
  const std::vector<std::string> base = {"hostFlag1", "hostFlag2", "externalUse", "name", "objName", "id"};
  // Puts the six shared names in front of a kind's own, so each expectation below lists only what
  // that kind adds. A field added to or moved in a description has to be changed here too.
  auto withBase = [&](std::vector<std::string> own) {
    std::vector<std::string> all = base;
    all.insert(all.end(), own.begin(), own.end());
    return all;
  };
  EXPECT_EQ(FieldNames(*HostCopy(CTARNTask())),
            withBase({"entry", "priority", "extendedInfo", "attrBit0", "attrBits12", "userAttribute", "stackSize",
                      "sharedStackId", "useSharedStack", "usePriv", "privSection"}));
  EXPECT_EQ(FieldNames(*HostCopy(CTARNSemaphore())), withBase({"initialCount", "maxCount", "attribute"}));
  EXPECT_EQ(FieldNames(*HostCopy(CTARNEventFlag())), withBase({"attribute", "initialPattern"}));
  EXPECT_EQ(FieldNames(*HostCopy(CTARNMailbox())), withBase({"attribute", "extra1", "extra2"}));
  EXPECT_EQ(FieldNames(*HostCopy(CTARNFixedMemPool())),
            withBase({"attribute", "blockCount", "blockSize", "extraValue", "direct", "extraText", "exp"}));
  EXPECT_EQ(FieldNames(*HostCopy(CTARNCyclicHandler())),
            withBase({"attribute", "userAttribute", "extendedInfo", "handler", "cycleTime", "phase"}));
}

TEST(KernelObject, CopiesTheDescriptionOfItsKind) {
  CTARNTask task = MakeTask("ID_BLE_CTL_TSK", 4);
  task.name = "BLE control";
  task.hostFlag2 = false;
  auto object = HostCopy(task, 3);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->Kind(), 0);
  EXPECT_EQ(object->Core(), 3);
  EXPECT_EQ(object->Id(), "ID_BLE_CTL_TSK");
  EXPECT_EQ(FieldOf(*object, "priority"), "4");
  EXPECT_EQ(FieldOf(*object, "name"), "BLE control");
  EXPECT_EQ(FieldOf(*object, "hostFlag2"), "false");
  // MakeTask does not set the entry, so this is the description's default.
  EXPECT_EQ(FieldOf(*object, "entry"), "Task");

  // The description itself is valid here; the kind alone makes the copy come back empty. The next
  // line is the reverse, a valid kind without a description.
  EXPECT_FALSE(CopyKernelObject(3, 0, &task));  // 3 is no kind
  EXPECT_FALSE(CopyKernelObject(0, 0, nullptr));
}

// One change and its effect: the object from make gets key set to value, then the field named
// field must print as expected. Key and field are separate because the configuration key and the
// host's field name differ, as CFG_STKSZ and stackSize do.
struct SetCase {
  std::unique_ptr<KernelObject> (*make)();
  const char* key;
  const char* value;
  const char* field;
  const char* expected;
};

std::unique_ptr<KernelObject> Task() { return HostCopy(MakeTask("ID_T", 1)); }
// Block size 64 and count 1 differ from the values set below (512 and 5), so a Set that did
// nothing would show.
std::unique_ptr<KernelObject> Pool() { return HostCopy(MakePool("ID_P", 64, 1)); }
std::unique_ptr<KernelObject> Flag() { return HostCopy(CTARNEventFlag()); }
std::unique_ptr<KernelObject> Cyclic() { return HostCopy(CTARNCyclicHandler()); }

TEST(KernelObject, SetAppliesTheKeyAsTheDescriptionReadsIt) {
  const SetCase cases[] = {
      {Task, "CFG_ITSKPRI", "7", "priority", "7"},
      {Task, "CFG_STKSZ", "2048", "stackSize", "2048"},
      {Task, "CFG_TASK", "ble task", "entry", "ble task"},
      {Task, "CFG_USESSTK", "true", "useSharedStack", "true"},
      {Task, "CFG_TSK_PRIVSEC", "PRIVSEC_BLE", "privSection", "PRIVSEC_BLE"},
      {Pool, "CFG_BLKCNT", "5", "blockCount", "5"},
      {Pool, "CFG_BLKSZ", "512", "blockSize", "512"},
      {Pool, "CFG_MPFATR", "3", "attribute", "1"},  // the pool attribute is one bit
      {Pool, "CFG_MPFDIRECT", "0", "direct", "false"},
      {Flag, "CFG_FLGATR", "15", "attribute", "7"},
      {Cyclic, "CFG_CYCTIM", "100", "cycleTime", "100"},
  };
  // The printed result may differ from the text given. An event flag attribute keeps three bits,
  // so 15 becomes 7; a pool attribute keeps one, so 3 becomes 1; and the number 0 for
  // CFG_MPFDIRECT prints as false.
  for (const SetCase& c : cases) {
    auto object = c.make();
    object->Set(c.key, c.value);
    EXPECT_EQ(FieldOf(*object, c.field), c.expected) << c.key << " " << c.value;
  }
}

TEST(KernelObject, SetKeepsEveryOtherField) {
  CTARNTask task = MakeTask("ID_BLE_CTL_TSK", 4);
  task.name = "BLE control";
  task.objName = "ble_ctl";
  task.externalUse = true;
  task.hostFlag1 = false;
  task.stackSize = 1024;
  auto object = HostCopy(task);
  // Taken as a copy before the change, so that the two lists can be compared entry by entry, names
  // and values together.
  auto before = object->Fields();
  object->Set("CFG_ITSKPRI", "9");
  auto after = object->Fields();
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i].first != "priority") {
      EXPECT_EQ(after[i], before[i]) << before[i].first;
    }
  }
}

TEST(KernelObject, SetRefusesUnknownKeysAndBadValues) {
  const std::pair<const char*, const char*> refused[] = {
      {"CFG_BLKCNT", "6"},  // a pool's key, not a task's
      {"CFG_ITSKPRI", "0x10"}, {"CFG_ITSKPRI", "-1"},  {"CFG_ITSKPRI", "4294967296"},
      {"CFG_ITSKPRI", ""},     {"CFG_USESSTK", "yes"}, {"cfg_itskpri", "4"},
  };
  for (const auto& c : refused) {
    auto object = Task();
    EXPECT_THROW(object->Set(c.first, c.second), HostError) << c.first << " " << c.second;
    EXPECT_EQ(FieldOf(*object, "priority"), "1");
    EXPECT_EQ(FieldOf(*object, "useSharedStack"), "false");
  }
}

TEST(KernelObject, ValuesByKey) {
  auto pool = HostCopy(MakePool("ID_BLE_EVT_MPF", 600, 8));
  KernelValue value;
  ASSERT_TRUE(pool->Value("CFG_MPFID", value));
  EXPECT_TRUE(value.isText);
  EXPECT_EQ(value.text, "ID_BLE_EVT_MPF");
  // The same value is used again after a text answer, so Value has to clear isText for a number
  // and not only set it for text.
  ASSERT_TRUE(pool->Value("CFG_BLKSZ", value));
  EXPECT_FALSE(value.isText);
  EXPECT_EQ(value.number, 600u);
  ASSERT_TRUE(pool->Value("CFG_MPFDIRECT", value));
  // A switch is answered as the number 1, although Fields() prints it as true or false.
  EXPECT_EQ(value.number, 1u);
  EXPECT_FALSE(pool->Value("CFG_ITSKPRI", value));
}

}  // namespace
