// The host's answers to the plug-in's questions (message 32774).
#include <gtest/gtest.h>

#include <cstring>

#include "KernelFixtures.h"
#include "oruhost/host/HostAnswers.h"

namespace {

// The order of the Add calls is what the index cases rest on. Tasks and pools are interleaved, and
// an index counts within one kind: task 2 is ID_BLE_SM_TSK although it is the fourth object added,
// and pool 1 is ID_BLE_EVT_MPF, the fifth.
HostState ExampleState() {
  HostState state;
  state.kernel.Add(HostCopy(MakeTask("ID_BLE_CTL_TSK", 4)));
  state.kernel.Add(HostCopy(MakePool("ID_APP_MPF", 32, 2)));
  state.kernel.Add(HostCopy(MakeTask("ID_BLE_SDIO_TSK", 4)));
  state.kernel.Add(HostCopy(MakeTask("ID_BLE_SM_TSK", 5)));
  state.kernel.Add(HostCopy(MakePool("ID_BLE_EVT_MPF", 600, 8)));
  state.target.cpuId = 6;
  state.target.cores = {{0, "CM4", "core0"}, {1, "CM33", "core1"}};
  state.target.fpu = FpuState::kPresent;
  return state;
}

struct Asked {
  int answer;
  std::string value;  // the integer in decimal, or the text
};

// Sends one query with a result prefilled with recognisable values, -77 for a number and x for a
// text, so a case can tell an unanswered query from one answered with 0. A type other than
// kParamText gets the integer as its result, including the undefined type 5.
Asked Ask(const HostState& state, WPARAM category, const char* key, int32_t type, int32_t index) {
  int32_t number = -77;
  char text[kParamTextSize];
  std::memset(text, 'x', sizeof text);
  ParamRequest request = {key, type, index, 0, type == kParamText ? static_cast<void*>(text) : &number, nullptr};
  std::string shown;
  const int answer = AnswerQuery(state, category, request, shown);
  // A text that was not answered has no terminator, so only its first three characters are taken;
  // reading it as a C string would run past the buffer.
  if (type == kParamText) return {answer, answer ? std::string(text) : std::string(text, 3)};
  return {answer, std::to_string(number)};
}

struct AnswerCase {
  WPARAM category;
  const char* key;
  int32_t type;
  int32_t index;
  int answer;
  const char* value;  // "xxx" and -77 are the untouched result
};

class HostAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(HostAnswers, AnswerFromTheHostState) {
  const AnswerCase& c = GetParam();
  const Asked asked = Ask(ExampleState(), c.category, c.key, c.type, c.index);
  EXPECT_EQ(asked.answer, c.answer);
  EXPECT_EQ(asked.value, c.value);
}

// Kernel keys are answered in category 1 and CPU keys in category 2, with CFG_FPU on the kernel
// side. Indexes start at 0: with three tasks 2 is the last, and 3 and -1 are refused. An integer
// can be asked as a text and comes back in decimal, but a text asked as an integer is refused.
// Keys are compared with their case.
INSTANTIATE_TEST_SUITE_P(
    Keys, HostAnswers,
    testing::Values(AnswerCase{1, "CFG_TSK_COUNT", 0, 0, 1, "3"}, AnswerCase{1, "CFG_TSKID", 1, 0, 1, "ID_BLE_CTL_TSK"},
                    AnswerCase{1, "CFG_TSKID", 1, 2, 1, "ID_BLE_SM_TSK"}, AnswerCase{1, "CFG_TSKID", 1, 3, 0, "xxx"},
                    AnswerCase{1, "CFG_TSKID", 1, -1, 0, "xxx"},
                    AnswerCase{1, "CFG_TSKID", 0, 0, 0, "-77"},  // a text asked as an integer
                    AnswerCase{1, "CFG_ITSKPRI", 0, 2, 1, "5"},
                    AnswerCase{1, "CFG_ITSKPRI", 1, 0, 1, "4"},  // an integer asked as a text
                    AnswerCase{1, "CFG_MPF_COUNT", 0, 0, 1, "2"}, AnswerCase{1, "CFG_MPFID", 1, 1, 1, "ID_BLE_EVT_MPF"},
                    AnswerCase{1, "CFG_MPFDIRECT", 0, 1, 1, "1"}, AnswerCase{1, "CFG_BLKSZ", 0, 1, 1, "600"},
                    AnswerCase{1, "CFG_MPFATR", 0, 1, 1, "0"}, AnswerCase{1, "CFG_BLKCNT", 0, 1, 1, "8"},
                    AnswerCase{1, "CFG_BLKCNT", 0, 0, 1, "2"}, AnswerCase{1, "CFG_SEM_COUNT", 0, 0, 1, "0"},
                    AnswerCase{1, "CFG_FPU", 0, 0, 1, "1"}, AnswerCase{2, "CFG_FPU", 0, 0, 0, "-77"},
                    AnswerCase{2, "CFG_CPUID", 0, 0, 1, "6"}, AnswerCase{2, "CFG_CPU_CORE_COUNT", 0, 0, 1, "2"},
                    AnswerCase{2, "CFG_CPU_COREID", 0, 1, 1, "1"}, AnswerCase{2, "CFG_CPU_CORE", 1, 1, 1, "CM33"},
                    AnswerCase{2, "CFG_CPU_CORE_DIR", 1, 0, 1, "core0"}, AnswerCase{2, "CFG_CPU_CORE", 1, 2, 0, "xxx"},
                    AnswerCase{1, "CFG_CPUID", 0, 0, 0, "-77"},  // a CPU key in the kernel category
                    AnswerCase{2, "CFG_TSK_COUNT", 0, 0, 0, "-77"}, AnswerCase{1, "cfg_tsk_count", 0, 0, 0, "-77"},
                    AnswerCase{1, "CFG_WISP_MTU", 0, 0, 0, "-77"},
                    AnswerCase{1, "CFG_TSK_COUNT", 5, 0, 0, "-77"}));  // no such value type

// An unknown FPU and an absent one must stay apart: the first gives no answer, the second an
// answer with the value 0.
TEST(HostAnswersFpu, NotAnsweredWhenTheTargetSaysNothing) {
  HostState state;
  state.target.fpu = FpuState::kNotAnswered;
  EXPECT_EQ(Ask(state, 1, "CFG_FPU", 0, 0).answer, 0);
  state.target.fpu = FpuState::kAbsent;
  const Asked absent = Ask(state, 1, "CFG_FPU", 0, 0);
  EXPECT_EQ(absent.answer, 1);
  EXPECT_EQ(absent.value, "0");
}

TEST(HostAnswersBuffer, LongTextsStayWithinTheBuffer) {
  HostState state;
  state.target.cores = {{0, std::string(300, 'c'), "core0"}};
  // Four bytes more than the host may use serve as a guard: the 300-character name has to be cut
  // to kParamTextSize - 1 characters plus the terminator, and the # signs behind must survive.
  char buffer[kParamTextSize + 4];
  std::memset(buffer, '#', sizeof buffer);
  ParamRequest request = {"CFG_CPU_CORE", kParamText, 0, 0, buffer, nullptr};
  std::string shown;
  EXPECT_EQ(AnswerQuery(state, 2, request, shown), 1);
  EXPECT_EQ(std::strlen(buffer), static_cast<size_t>(kParamTextSize - 1));
  EXPECT_EQ(std::string(buffer + kParamTextSize, 4), "####");
}

TEST(HostAnswersRequest, NullKeyOrResultIsNotAnswered) {
  const HostState state = ExampleState();
  int32_t number = 0;
  std::string shown;
  EXPECT_EQ(AnswerQuery(state, 1, ParamRequest{nullptr, 0, 0, 0, &number, nullptr}, shown), 0);
  EXPECT_EQ(AnswerQuery(state, 1, ParamRequest{"CFG_TSK_COUNT", 0, 0, 0, nullptr, nullptr}, shown), 0);
}

}  // namespace
