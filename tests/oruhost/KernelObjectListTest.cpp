// The host's kernel-object list: one object per ID, list order, and the
// per-kind lists the host answers the plug-in's questions from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KernelFixtures.h"
#include "oruhost/host/KernelObjectList.h"

namespace {

using namespace Kernel::Brevo;

const uint16_t kKinds[] = {CTARNTask::kKind, CTARNSemaphore::kKind, CTARNFixedMemPool::kKind};

// An object of `kind` whose name tells which add made it.
std::unique_ptr<KernelObject> Made(uint16_t kind, const char* id, int serial) {
  const std::string name = "#" + std::to_string(serial);
  auto named = [&](auto description) {
    description.id = id;
    description.name = name;
    return HostCopy(description);
  };
  if (kind == CTARNSemaphore::kKind) return named(CTARNSemaphore());
  if (kind == CTARNFixedMemPool::kKind) return named(CTARNFixedMemPool());
  return named(CTARNTask());
}

std::string Shown(const KernelObject& object) { return object.Id() + FieldOf(object, "name"); }

// "0:A#1 8:B#2": every object in list order, with its kind.
std::string ListOrder(const KernelObjectList& list) {
  std::string text;
  for (const KernelObject* object : list.All())
    text += (text.empty() ? "" : " ") + std::to_string(object->Kind()) + ":" + Shown(*object);
  return text;
}

// "0[A#1 C#3] 8[B#2]": the kinds that have objects, each as the host answers it.
std::string KindLists(const KernelObjectList& list) {
  std::string text;
  for (uint16_t kind : kKinds) {
    const size_t count = list.CountOfKind(kind);
    if (count == 0) continue;
    text += (text.empty() ? "" : " ") + std::to_string(kind) + "[";
    for (size_t i = 0; i < count; ++i) text += (i ? " " : "") + Shown(*list.OfKind(kind, i));
    text += "]";
    if (list.OfKind(kind, count)) text += " past the end!";
  }
  return text;
}

struct Step {
  bool add;  // else remove
  uint16_t kind;
  const char* id;
};

struct ListCase {
  const char* what;
  std::vector<Step> steps;
  const char* order;
  const char* kinds;
};

Step Add(uint16_t kind, const char* id) { return {true, kind, id}; }
Step Remove(const char* id) { return {false, 0, id}; }

const uint16_t T = CTARNTask::kKind, S = CTARNSemaphore::kKind, P = CTARNFixedMemPool::kKind;

const ListCase kCases[] = {
    {"adds keep their order", {Add(T, "A"), Add(P, "B"), Add(T, "C")}, "0:A#1 8:B#2 0:C#3", "0[A#1 C#3] 8[B#2]"},
    {"an ID added again is replaced in its place",
     {Add(T, "A"), Add(T, "B"), Add(T, "A")},
     "0:A#3 0:B#2",
     "0[A#3 B#2]"},
    {"an ID added again as another kind moves to that kind",
     {Add(T, "A"), Add(S, "B"), Add(T, "C"), Add(S, "A")},
     "1:A#4 1:B#2 0:C#3",
     "0[C#3] 1[A#4 B#2]"},
    {"removal by ID", {Add(T, "A"), Add(P, "B"), Add(T, "C"), Remove("A")}, "8:B#2 0:C#3", "0[C#3] 8[B#2]"},
    {"an ID removed and added again comes last",
     {Add(T, "A"), Add(T, "B"), Remove("A"), Add(T, "A")},
     "0:B#2 0:A#4",
     "0[B#2 A#4]"},
    {"removing most, then adding and replacing",
     {Add(T, "A"), Add(S, "B"), Add(T, "C"), Add(T, "D"), Remove("A"), Remove("B"), Remove("C"), Add(S, "E"),
      Add(T, "B"), Add(P, "D"), Remove("E")},
     "8:D#10 0:B#9",
     "0[B#9] 8[D#10]"},
    {"everything removed", {Add(T, "A"), Add(P, "B"), Remove("B"), Remove("A")}, "", ""},
};

// Each case twice: asked only at the end, and asked after every step (the
// per-kind lists are then kept up to date rather than built once).
TEST(KernelObjectList, OneObjectPerIdInListOrderAndPerKind) {
  for (const ListCase& c : kCases) {
    for (bool askEachStep : {false, true}) {
      KernelObjectList list;
      int serial = 0;
      for (const Step& step : c.steps) {
        ++serial;
        if (step.add)
          list.Add(Made(step.kind, step.id, serial));
        else
          EXPECT_TRUE(list.Remove(step.id)) << c.what << ": " << step.id;
        if (askEachStep) KindLists(list);
      }
      EXPECT_EQ(ListOrder(list), c.order) << c.what;
      EXPECT_EQ(KindLists(list), c.kinds) << c.what << (askEachStep ? ", asked each step" : "");
      for (const KernelObject* object : list.All())
        EXPECT_EQ(list.Find(object->Id()), object) << c.what << ": " << object->Id();
    }
  }
}

TEST(KernelObjectList, AnUnknownIdIsNeitherFoundNorRemoved) {
  KernelObjectList list;
  list.Add(Made(T, "ID_BLE_CTL_TSK", 1));
  EXPECT_EQ(list.Find("ID_BLE_SM_TSK"), nullptr);
  EXPECT_EQ(list.Find("id_ble_ctl_tsk"), nullptr);
  EXPECT_FALSE(list.Remove("ID_BLE_SM_TSK"));
  ASSERT_TRUE(list.Remove("ID_BLE_CTL_TSK"));
  EXPECT_FALSE(list.Remove("ID_BLE_CTL_TSK"));
  EXPECT_EQ(list.CountOfKind(T), 0u);
  EXPECT_EQ(list.OfKind(T, 0), nullptr);
}

}  // namespace
