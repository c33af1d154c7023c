// A newer plug-in's section through open and save with the real plug-in:
// what this one does not know stays, and the host says so.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CliRunner.h"
#include "PluginProject.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The section claims plug-in version 300 and holds four things the test expects the plug-in not to
// know: the mode attribute, CFG_WISP_NEW, CFG_WISP_PHY and CFG_WISP_ADV_TX. CFG_WISP_USE and
// CFG_WISP_MTU sit among them as known keys, which the note must not name.
const char kNewerSection[] =
    "  <Middle-Wisp name=\"Wisp\" fileversion=\"100\" pluginversion=\"300\" libversion=\"130\" mode=\"fast\">\n"
    "    <General>\n"
    "      <CFG_WISP_USE>false</CFG_WISP_USE>\n"
    "      <CFG_WISP_NEW>7</CFG_WISP_NEW>\n"
    "      <Basic><CFG_WISP_MTU>185</CFG_WISP_MTU><CFG_WISP_PHY>2M</CFG_WISP_PHY></Basic>\n"
    "      <Advanced><CFG_WISP_ADV_TX>-4</CFG_WISP_ADV_TX></Advanced>\n"
    "    </General>\n"
    "  </Middle-Wisp>\n";

TEST(ForeignSettingsPlugin, OpenAndSaveKeepANewerPluginsSettingsAndSaySo) {
  TempDir dir;
  const std::string project = WriteProject(dir, "p.3cf", kNewerSection);
  const CliRun run = RunOruhost(dir, {"-c", "open " + project + "; save " + project});
  EXPECT_EQ(run.status, 0) << run.err;
  // The paths start below Middle-Wisp and follow document order, with @ marking an attribute.
  EXPECT_THAT(run.out, HasSubstr("note Middle-Wisp came from plug-in version 300; this one (101) kept what it does "
                                 "not know as it was: @mode, General/CFG_WISP_NEW, General/Basic/CFG_WISP_PHY, "
                                 "General/Advanced/CFG_WISP_ADV_TX\n"));
  const std::string saved = ReadAll(project);
  // The save stamps 101 and 120 over the 300 and 130 that were read, yet mode survives beside
  // them.
  EXPECT_THAT(saved, HasSubstr("pluginversion=\"101\" libversion=\"120\" mode=\"fast\">"));
  EXPECT_THAT(saved, HasSubstr("      <CFG_WISP_NEW>7</CFG_WISP_NEW>\n"));
  // The foreign key keeps its place after CFG_WISP_MTU, though the saved text is indented anew.
  EXPECT_THAT(saved, HasSubstr("        <CFG_WISP_MTU>185</CFG_WISP_MTU>\n        <CFG_WISP_PHY>2M</CFG_WISP_PHY>\n"));
  EXPECT_THAT(saved, HasSubstr("      <Advanced>\n        <CFG_WISP_ADV_TX>-4</CFG_WISP_ADV_TX>\n      </Advanced>\n"));

  // A new project reads no section from a file, so there is no newer version to report.
  const CliRun again = RunOruhost(dir, {"-c", "new; save " + dir.Native("fresh.3cf")});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_THAT(again.out, Not(HasSubstr("note Middle-Wisp")));
}

}  // namespace
