// A project declared in code page 932 through open and save with the real
// plug-in: host and plug-in keep the declaration that names its bytes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CliRunner.h"
#include "PluginProject.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// "表" in code page 932: its trail byte is a backslash.
const char kTable[] = "\x95\x5C";

TEST(EncodingPlugin, AShiftJisProjectStaysShiftJis) {
  TempDir dir;
  const std::string project = dir.Write(
      "p.3cf", std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<OruProject>\n") + "  <Notes author=\"" +
                   kTable + "\">" + kTable + "</Notes>\n" + kUseSection + "</OruProject>\n");
  const CliRun run = RunOruhost(dir, {"-c", "open " + project + "; save " + project});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string saved = ReadAll(project);
  EXPECT_THAT(saved, StartsWith("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"));
  EXPECT_THAT(saved, HasSubstr(std::string("<Notes author=\"") + kTable + "\">" + kTable + "</Notes>"));
  EXPECT_THAT(saved, HasSubstr("<CFG_WISP_MTU>185</CFG_WISP_MTU>"));
}

}  // namespace
