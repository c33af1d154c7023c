// Project entry points, value requests, saving and the export, through a host session.
#include <filesystem>

#include <gtest/gtest.h>

#include "PluginFixture.h"
#include "PluginProject.h"
#include "ReadAll.h"

namespace {

// Every setting the plug-in keeps, none at its default.
const char kSection[] =
    "  <Middle-Wisp name=\"Wisp\" fileversion=\"100\" pluginversion=\"101\" libversion=\"120\">\n"
    "    <General>\n"
    "      <CFG_WISP_USE>true</CFG_WISP_USE>\n"
    "      <Basic>\n"
    "        <CFG_WISP_MAX_CON_DEV_NUM>3</CFG_WISP_MAX_CON_DEV_NUM>\n"
    "        <CFG_WISP_MAX_GATT_ATTR_NUM>30</CFG_WISP_MAX_GATT_ATTR_NUM>\n"
    "        <CFG_WISP_MTU>185</CFG_WISP_MTU>\n"
    "        <CFG_WISP_RPA_INTERVAL>600</CFG_WISP_RPA_INTERVAL>\n"
    "      </Basic>\n"
    "    </General>\n"
    "  </Middle-Wisp>\n";

// Appends the five requests in the order of kSectionValues, so a test can compare all its "value "
// lines with that list at once. `prefix` has to bring in a project first, by `new` or `open`.
std::string ValuesSession(const std::string& prefix) {
  return prefix +
         "; value CFG_WISP_USE; value CFG_WISP_MAX_CON_DEV_NUM; value CFG_WISP_MAX_GATT_ATTR_NUM;"
         " value CFG_WISP_MTU; value CFG_WISP_RPA_INTERVAL";
}

// The answers kSection must give. The number after the key is 1 for a key the plug-in knows and 0
// for another; the text `true` comes back as 1.
const std::vector<std::string> kSectionValues = {
    "value CFG_WISP_USE 1 1",   "value CFG_WISP_MAX_CON_DEV_NUM 1 3", "value CFG_WISP_MAX_GATT_ATTR_NUM 1 30",
    "value CFG_WISP_MTU 1 185", "value CFG_WISP_RPA_INTERVAL 1 600",
};

using Project = PluginSession;

// Each default differs from the value in kSection (MTU 247 against 185, interval 900 against 600),
// so a test on that section cannot pass on defaults left in place.
TEST_F(Project, NewProjectAnswersTheDefinitionDefaults) {
  SessionResult result = Run(ValuesSession("new"));
  EXPECT_EQ((std::vector<std::string>{"value CFG_WISP_USE 1 0", "value CFG_WISP_MAX_CON_DEV_NUM 1 2",
                                      "value CFG_WISP_MAX_GATT_ATTR_NUM 1 25", "value CFG_WISP_MTU 1 247",
                                      "value CFG_WISP_RPA_INTERVAL 1 900"}),
            LinesStartingWith(result.lines, "value "));
  // NewProject and ReloadProject report 0 in a session that succeeds, while SaveProject reports 1.
  EXPECT_EQ(1u, LinesStartingWith(result.lines, "= NewProject 0").size());
}

TEST_F(Project, OpenReadsTheSectionAndUnknownKeysAreNotAnswered) {
  std::string project = WriteProject(dir, "p.3cf", kSection);
  // Two requests follow the usual five, which makes seven lines: a key that differs only in case,
  // and a known key asked for with `text`.
  SessionResult result = Run(ValuesSession("open " + project) + "; value CFG_WISP_mtu; value CFG_WISP_MTU text");
  std::vector<std::string> values = LinesStartingWith(result.lines, "value ");
  ASSERT_EQ(7u, values.size()) << Joined(result.lines);
  EXPECT_EQ(kSectionValues, std::vector<std::string>(values.begin(), values.begin() + 5));
  // The 21 characters end after the 0 and its blank, so what the line holds behind them is left
  // open.
  EXPECT_EQ("value CFG_WISP_mtu 0 ", values[5].substr(0, 21));
  EXPECT_EQ("value CFG_WISP_MTU 1 185", values[6]);
}

TEST_F(Project, SavedProjectReopensWithItsValues) {
  std::string project = WriteProject(dir, "p.3cf", kSection);
  std::string saved = dir.Native("saved.3cf");
  // Saving under a new name and opening that file in a second session shows that the values travel
  // through the file.
  SessionResult save = Run("open " + project + "; save " + saved);
  EXPECT_EQ(1u, LinesStartingWith(save.lines, "= SaveProject 1").size()) << Joined(save.lines);
  std::string text = ReadAll(saved);
  // Position 0 also rules out a byte order mark before the declaration.
  EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
  EXPECT_NE(std::string::npos, text.find("<Middle-Wisp name=\"Wisp\" fileversion=\"100\" pluginversion=\"101\""));
  // Saved twice would mean the host kept the plug-in's old section.
  EXPECT_EQ(text.find("<Middle-Wisp"), text.rfind("<Middle-Wisp"));

  SessionResult reopened = Run(ValuesSession("open " + saved));
  EXPECT_EQ(kSectionValues, LinesStartingWith(reopened.lines, "value "));
}

TEST_F(Project, ReloadKeepsTheValues) {
  std::string project = WriteProject(dir, "p.3cf", kSection);
  // The values are asked for only after the reload, so the answers are those that outlive it.
  SessionResult result = Run(ValuesSession("open " + project + "; reload"));
  EXPECT_EQ(kSectionValues, LinesStartingWith(result.lines, "value "));
  EXPECT_EQ(1u, LinesStartingWith(result.lines, "= ReloadProject 0").size());
}

TEST_F(Project, SaveWithAnotherExtensionWritesNothing) {
  // The extension differs from .3cf in case alone, which is enough for the save to fail.
  SessionResult result = Run("new; save " + dir.Native("p.3CF"), kPluginFailure);
  EXPECT_EQ(1u, LinesStartingWith(result.lines, "= SaveProject 0").size()) << Joined(result.lines);
}

// A language and the name, under cfg/Brevo/Wisp, of the style sheet that its export takes.
struct ExportCase {
  uint16_t language;
  const char* styleSheetSource;
};

// Saving to a .xml name exports the project. The sheet is called Wisp.xsl beside the export in
// either language, so each case has a directory of its own.
TEST_F(Project, ExportPlacesTheLanguagesStyleSheetBesideTheFile) {
  const ExportCase cases[] = {{1041, "Wisp.xsl"}, {1033, "Wisp.1033.xsl"}};
  std::string project = WriteProject(dir, "p.3cf", kSection);
  for (const ExportCase& c : cases) {
    options.language = c.language;
    std::string exported = dir.Native(std::to_string(c.language) + "/export.xml");
    std::filesystem::create_directories(dir.Native(std::to_string(c.language)));
    SessionResult result = Run("open " + project + "; save " + exported);
    EXPECT_EQ(1u, LinesStartingWith(result.lines, "= SaveProject 1").size()) << Joined(result.lines);
    EXPECT_NE(std::string::npos, ReadAll(exported).find("<CFG_WISP_MTU>185</CFG_WISP_MTU>"));
    std::string sheet = dir.Native(std::to_string(c.language) + "/Wisp.xsl");
    std::string source = BinDir() + "/cfg/Brevo/Wisp/" + c.styleSheetSource;
    EXPECT_EQ(ReadAll(source), ReadAll(sheet)) << "language " << c.language;
    // The equal write time tells a copy that keeps its source's time from a file written anew.
    EXPECT_EQ(std::filesystem::last_write_time(source), std::filesystem::last_write_time(sheet));
  }
}

}  // namespace
