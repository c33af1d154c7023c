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
    SessionResult result = Run("open " + project + "; check");
    EXPECT_EQ(c.lines, LinesStartingWith(result.lines, "line ")) << "language " << c.language;
    EXPECT_EQ(1u, LinesStartingWith(result.lines, "= CheckSettings false").size());
  }
}

TEST_F(Check, UnusedMiddlewareChecksNothing) {
  SessionResult result = Run("new; check");
  EXPECT_TRUE(LinesStartingWith(result.lines, "line ").empty());
  EXPECT_EQ(1u, LinesStartingWith(result.lines, "= CheckSettings true").size());
}

}  // namespace
