// Registering the middleware's kernel objects with the host, and the checks.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "afxmodule.h"
#include "velm/TARNVelmBLEGeneral.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Check reports its findings in the order of these three constants, and the expected lists below
// rely on it.
const ReportedLine kPriorities = {kLineDetail, "check: task priorities"};
const ReportedLine kPoolParameters = {kLineDetail, "check: pool parameters"};
const ReportedLine kPoolBlocks = {kLineDetail, "check: pool blocks"};

// The lists' objects in an order unlike the lists' own.
const char kGeneral[] =
    "<Settings><Configurations><Category name=\"General\">"
    "<CyclicHandler CFG_CYCID=\"ID_CYC\"/>"
    "<Task CFG_TSKID=\"ID_TASK_A\"/>"
    "<FixedMemPool CFG_MPFID=\"ID_MPF\"/>"
    "<Mailbox CFG_MBXID=\"ID_MBX\"/>"
    "<EventFlag CFG_FLGID=\"ID_FLG\"/>"
    "<Semaphore CFG_SEMID=\"ID_SEM\"/>"
    "<Task CFG_TSKID=\"ID_TASK_B\"/>"
    "</Category></Configurations><SourceGeneration/><SourceGenerationList/></Settings>";

class KernelObjectsTest : public DocumentTest {
protected:
  VELM::CTARNVelmBLEGeneral& General() {
    // The definition must have been loaded with a General category, because the result of
    // FindChild is dereferenced unchecked. A child of another type makes the cast throw
    // std::bad_cast.
    return dynamic_cast<VELM::CTARNVelmBLEGeneral&>(*document.settings.FindChild("General"));
  }
};

TEST_F(KernelObjectsTest, HandsEveryObjectToTheHostListByListWithTheCoreInTheHighBits) {
  ASSERT_TRUE(LoadDefinition(kGeneral));
  VELM::CTARNVelmBLEGeneral& general = General();
  struct Expected {
    WPARAM kind;
    const void* description;
  };
  // Grouped by list and not in the order of the definition, where the cyclic handler comes first
  // and the tasks stand apart. Within a list the definition's order holds. The addresses are those
  // of the document's own elements, so they are valid for as long as these vectors are left alone.
  const std::vector<Expected> expected = {
      {0, &general.tasks[0]},           {0, &general.tasks[1]},     {1, &general.semaphores[0]},
      {2, &general.eventFlags[0]},      {4, &general.mailboxes[0]}, {8, &general.fixedMemPools[0]},
      {10, &general.cyclicHandlers[0]},
  };
  struct RegisterCase {
    bool add;
    int32_t core;
    UINT message;
    WPARAM high;
  };
  // Message 32771 registers and 32772 removes. The low 16 bits of the core go into the upper half
  // of wParam and the kind into the lower: core 3 with a semaphore gives 0x30001. From 0x12345 the
  // leading 1 is cut off, leaving 0x2345.
  const std::vector<RegisterCase> cases = {
      {true, 3, 32771, 3u << 16},
      {false, 3, 32772, 3u << 16},
      {true, 0x12345, 32771, 0x2345u << 16},
      {true, 0, 32771, 0},
  };
  for (const RegisterCase& c : cases) {
    SCOPED_TRACE(c.core);
    host.sent.clear();
    document.RegisterKernelObjects(c.add, c.core);
    // Fatal, because the loop below indexes host.sent by the expected count.
    ASSERT_EQ(host.sent.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(host.sent[i].message, c.message) << i;
      EXPECT_EQ(host.sent[i].wParam, c.high | expected[i].kind) << i;
      EXPECT_EQ(reinterpret_cast<const void*>(host.sent[i].lParam), expected[i].description) << i;
    }
  }
  EXPECT_TRUE(ReportedLines().empty());
}

TEST_F(KernelObjectsTest, RegistersNothingWithoutKernelObjectsOrAGeneralCategory) {
  // In turn: a General category with a parameter but no kernel object, one whose element name is
  // written in lower case and so is not taken for a category, and no category at all. None may
  // cause a message, on adding or on removing.
  const std::vector<std::string> definitions = {
      "<Settings><Configurations><Category name=\"General\"><Parameter symbol=\"CFG_WISP_USE\"/></Category>"
      "</Configurations><SourceGeneration/><SourceGenerationList/></Settings>",
      "<Settings><Configurations><category name=\"General\"><Task CFG_TSKID=\"ID_T\"/></category>"
      "</Configurations><SourceGeneration/><SourceGenerationList/></Settings>",
      "<Settings><Configurations/><SourceGeneration/><SourceGenerationList/></Settings>",
  };
  for (const std::string& definition : definitions) {
    SCOPED_TRACE(definition);
    ASSERT_TRUE(LoadDefinition(definition));
    document.RegisterKernelObjects(true, 0);
    document.RegisterKernelObjects(false, 0);
    EXPECT_TRUE(host.sent.empty());
  }
}

TEST_F(KernelObjectsTest, WithTheMiddlewareUnusedNothingIsChecked) {
  // One task of three and no pool would fail the check if it ran, so the true result shows that it
  // was skipped.
  host.AddTask("ID_BLE_CTL_TSK", 1);
  EXPECT_TRUE(document.Check(RecordLine));
  EXPECT_TRUE(host.sent.empty());
  EXPECT_TRUE(ReportedLines().empty());
}

// The project is a plain function pointer, so the lambdas that fill it cannot capture anything. An
// empty list of lines also means that Check has to return true.
struct CheckCase {
  const char* name;
  void (*project)(DocumentHost&);
  std::vector<ReportedLine> lines;
};

void Tasks(DocumentHost& host, int32_t ctl, int32_t sdio, int32_t sm) {
  host.AddTask("ID_BLE_CTL_TSK", ctl);
  host.AddTask("ID_BLE_SDIO_TSK", sdio);
  host.AddTask("ID_BLE_SM_TSK", sm);
}

TEST_F(KernelObjectsTest, ReportsWhatTheMiddlewareCannotWorkWith) {
  // AddPool takes the ID, the direct flag, the block size, the attribute and the block count, as
  // the cases' names show. A pool that fails on its parameters is reported for its blocks too,
  // even with 8 of them, whereas too few blocks alone give one line.
  const std::vector<CheckCase> cases = {
      {"all good", [](DocumentHost& h) { h.AddGoodKernelObjects(); }, {}},
      {"good among other objects",
       [](DocumentHost& h) {
         h.AddTask("ID_APP_TSK", 9);
         Tasks(h, 4, 4, 4);
         // This pool comes first and would fail on its values. It has to be passed over by its ID,
         // and the search must go on to the next pool.
         h.AddPool("ID_APP_MPF", 0, 64, 1, 2);
         // Six blocks pass and the next case fails with five, which marks the limit.
         h.AddPool("ID_BLE_EVT_MPF", 1, 600, 0, 6);
       },
       {}},
      {"five blocks",
       [](DocumentHost& h) {
         Tasks(h, 4, 4, 4);
         h.AddPool("ID_BLE_EVT_MPF", 1, 600, 0, 5);
       },
       {kPoolBlocks}},
      {"block size 512",
       [](DocumentHost& h) {
         Tasks(h, 4, 4, 4);
         h.AddPool("ID_BLE_EVT_MPF", 1, 512, 0, 8);
       },
       {kPoolParameters, kPoolBlocks}},
      {"pool not direct",
       [](DocumentHost& h) {
         Tasks(h, 4, 4, 4);
         h.AddPool("ID_BLE_EVT_MPF", 0, 600, 0, 8);
       },
       {kPoolParameters, kPoolBlocks}},
      {"pool attribute 1",
       [](DocumentHost& h) {
         Tasks(h, 4, 4, 4);
         h.AddPool("ID_BLE_EVT_MPF", 1, 600, 1, 8);
       },
       {kPoolParameters, kPoolBlocks}},
      {"priorities 4, 4, 5",
       [](DocumentHost& h) {
         Tasks(h, 4, 4, 5);
         h.AddPool("ID_BLE_EVT_MPF", 1, 600, 0, 8);
       },
       {kPriorities}},
      {"no ID_BLE_SM_TSK",
       [](DocumentHost& h) {
         h.AddTask("ID_BLE_CTL_TSK", 4);
         h.AddTask("ID_BLE_SDIO_TSK", 4);
         h.AddPool("ID_BLE_EVT_MPF", 1, 600, 0, 8);
       },
       {kPriorities}},
      {"a fourth task under one of the IDs",
       [](DocumentHost& h) {
         h.AddGoodKernelObjects();
         // All three IDs are present, but one of them occurs twice. Finding each ID is thus not
         // enough: a surplus match fails the test as well.
         h.AddTask("ID_BLE_SM_TSK", 4);
       },
       {kPriorities}},
      {"IDs in other letter case",
       [](DocumentHost& h) {
         h.AddTask("ID_BLE_CTL_TSK", 4);
         h.AddTask("ID_BLE_SDIO_TSK", 4);
         // IDs are compared with their letter case, so this task and the pool below count as
         // absent.
         h.AddTask("id_ble_sm_tsk", 4);
         h.AddPool("id_ble_evt_mpf", 1, 600, 0, 8);
       },
       {kPriorities, kPoolParameters, kPoolBlocks}},
      {"nothing reported", [](DocumentHost&) {}, {kPriorities, kPoolParameters, kPoolBlocks}},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReportedLines().clear();
    // Starts without objects or answers, so a case sees nothing of the one before.
    DocumentHost scripted;
    scripted.resourceModule = module;
    c.project(scripted);
    document.configs.use = true;
    HINSTANCE before = AfxGetResourceHandle();
    EXPECT_EQ(document.Check(RecordLine), c.lines.empty());
    EXPECT_THAT(ReportedLines(), ElementsAreArray(c.lines));
    // Check, like Generate, must leave the module's resource handle as it found it, whatever the
    // outcome.
    EXPECT_EQ(AfxGetResourceHandle(), before);
    for (const Question& q : scripted.questions) {
      EXPECT_EQ(q.category, 1u) << q.key;
      EXPECT_EQ(q.sender, nullptr) << q.key;
    }
  }
}

TEST_F(KernelObjectsTest, UnansweredQuestionsFailTheirTest) {
  // The host reports the tasks' IDs but none of their priorities, and the
  // pool without its block count.
  host.SetInteger("CFG_TSK_COUNT", 0, 3);
  host.SetText("CFG_TSKID", 0, "ID_BLE_CTL_TSK");
  // Index 1 is left without an ID on purpose: the search has to continue past it to reach this
  // task.
  host.SetText("CFG_TSKID", 2, "ID_BLE_SDIO_TSK");
  host.SetInteger("CFG_MPF_COUNT", 0, 2);
  host.SetText("CFG_MPFID", 1, "ID_BLE_EVT_MPF");
  host.SetInteger("CFG_MPFDIRECT", 1, 1);
  host.SetInteger("CFG_BLKSZ", 1, 600);
  // The flag, size and attribute are the values that pass in the cases above. With the block count
  // unanswered, the pool still fails the parameter test along with the block test.
  host.SetInteger("CFG_MPFATR", 1, 0);
  document.configs.use = true;
  EXPECT_FALSE(document.Check(RecordLine));
  EXPECT_THAT(ReportedLines(), ElementsAre(kPriorities, kPoolParameters, kPoolBlocks));
  std::vector<std::string> asked;
  for (const Question& q : host.questions) asked.push_back(q.key + "/" + std::to_string(q.index));
  // Further questions are put just for objects whose ID matched: there is no CFG_ITSKPRI/1 and
  // nothing more about pool 0. The block count is asked for last.
  EXPECT_THAT(asked, ElementsAre("CFG_TSK_COUNT/0", "CFG_TSKID/0", "CFG_ITSKPRI/0", "CFG_TSKID/1", "CFG_TSKID/2",
                                 "CFG_ITSKPRI/2", "CFG_MPF_COUNT/0", "CFG_MPFID/0", "CFG_MPFID/1", "CFG_MPFDIRECT/1",
                                 "CFG_BLKSZ/1", "CFG_MPFATR/1", "CFG_BLKCNT/1"));
}

TEST_F(KernelObjectsTest, ANegativePoolCountIsNoPool) {
  // The count has to be treated as signed. Taken as unsigned, -1 would be a huge number and the
  // search would start with pool 0, which is given a matching ID below so that it would be found.
  host.SetInteger("CFG_MPF_COUNT", 0, -1);
  host.SetText("CFG_MPFID", 0, "ID_BLE_EVT_MPF");
  document.configs.use = true;
  EXPECT_FALSE(document.Check(RecordLine));
  EXPECT_THAT(ReportedLines(), ElementsAre(kPriorities, kPoolParameters, kPoolBlocks));
  std::vector<std::string> asked;
  // Keeps the pool questions and leaves out those about tasks. The block size and block count need
  // naming because their keys lack the prefix of seven characters.
  for (const Question& q : host.questions)
    if (q.key.compare(0, 7, "CFG_MPF") == 0 || q.key == "CFG_BLKSZ" || q.key == "CFG_BLKCNT") asked.push_back(q.key);
  EXPECT_THAT(asked, ElementsAre("CFG_MPF_COUNT")) << "no question about pool 0";
}

}  // namespace
