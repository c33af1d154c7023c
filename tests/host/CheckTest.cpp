// The checks of the middleware's kernel objects, in the host's language.
#include <gtest/gtest.h>

#include "PluginFixture.h"

namespace {

// The middleware is used, and the host's project holds none of its objects.
const char kUsedWithoutObjects[] =
    "<OruProject><Middle-Wisp><General><CFG_WISP_USE>true</CFG_WISP_USE></General></Middle-Wisp></OruProject>";

struct LanguageCase {
  uint16_t language;
  std::vector<std::string> lines;
};

using Check = PluginSession;

TEST_F(Check, EveryFailedCheckReportsItsMessageInTheHostsLanguage) {
  const std::vector<std::string> japanese = {
      "line 3 ID_BLE_SDIO_TSK, ID_BLE_CTL_TSK, ID_BLE_SM_TSKの優先度を同値にしてください。",
      "line 3 ID_BLE_EVT_MPFのメモリブロック以外のパラメータを変更しないでください。",
      "line 3 ID_BLE_EVT_MPFのメモリブロック数を6未満に設定しないでください。",
  };
  const LanguageCase cases[] = {
      {1041, japanese},
      {1033,
       {"line 3 Set the priorities of ID_BLE_SDIO_TSK, ID_BLE_CTL_TSK and ID_BLE_SM_TSK to the same value.",
        "line 3 Do not change any parameter of ID_BLE_EVT_MPF other than its memory blocks.",
        "line 3 Do not set the number of memory blocks of ID_BLE_EVT_MPF below 6."}},
      {1040, japanese},  // no Wisp.1040.dll beside the plug-in: its own texts
  };
  std::string project = dir.Write("p.3cf", kUsedWithoutObjects);
  for (const LanguageCase& c : cases) {
    options.language = c.language;
    SessionResult result = Run("open " + project + "; check", kPluginFailure);
    EXPECT_EQ(c.lines, LinesStartingWith(result.lines, "line ")) << "language " << c.language;
    EXPECT_EQ(1u, LinesStartingWith(result.lines, "= CheckSettings false").size());
  }
}

struct KernelChange {
  const char* change;  // kernel set commands after the switch was clicked on
  std::vector<const char*> messages;
};

// The middleware switched on in the form hands its kernel objects to the host;
// changes the host's user makes to them afterwards show in the checks.
TEST_F(Check, HostChangesToTheMiddlewaresObjects) {
  const KernelChange cases[] = {
      {"", {}},
      {"kernel set ID_BLE_EVT_MPF CFG_BLKCNT 6", {}},
      {"kernel set ID_BLE_SM_TSK CFG_ITSKPRI 5", {"line 3 Set the priorities"}},
      {"kernel set ID_BLE_EVT_MPF CFG_BLKCNT 5", {"line 3 Do not set the number"}},
      {"kernel set ID_BLE_EVT_MPF CFG_BLKSZ 512", {"line 3 Do not change any", "line 3 Do not set the number"}},
      {"kernel set ID_BLE_EVT_MPF CFG_MPFDIRECT 0", {"line 3 Do not change any", "line 3 Do not set the number"}},
      {"kernel set ID_BLE_EVT_MPF CFG_MPFATR 1; kernel set ID_BLE_CTL_TSK CFG_ITSKPRI 2",
       {"line 3 Set the priorities", "line 3 Do not change any", "line 3 Do not set the number"}},
  };
  options.language = 1033;
  for (const KernelChange& c : cases) {
    const int status = c.messages.empty() ? kSessionOk : kPluginFailure;
    SessionResult result = Run(std::string("new; show 0; click 1004; ") + c.change + "; check", status);
    std::vector<std::string> lines = LinesStartingWith(result.lines, "line ");
    ASSERT_EQ(c.messages.size(), lines.size()) << c.change << "\n" << Joined(lines);
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(0u, lines[i].find(c.messages[i])) << lines[i];
    std::string answer = c.messages.empty() ? "= CheckSettings true" : "= CheckSettings false";
    EXPECT_EQ(1u, LinesStartingWith(result.lines, answer).size()) << c.change;
  }
}

TEST_F(Check, UnusedMiddlewareChecksNothing) {
  SessionResult result = Run("new; check");
  EXPECT_TRUE(LinesStartingWith(result.lines, "line ").empty());
  EXPECT_EQ(1u, LinesStartingWith(result.lines, "= CheckSettings true").size());
}

}  // namespace
