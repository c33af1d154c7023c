// The form commands against the real plug-in and the bundle: the form it
// creates, its window tree, and a user's clicks and typing in it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include <boost/property_tree/xml_parser.hpp>

#include "PluginProject.h"
#include "TempDir.h"
#include "oruhost/cli/CommandLine.h"
#include "oruhost/cli/Session.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::UnorderedElementsAreArray;

std::string BinDir() {
  const char* dir = std::getenv("WISP_BIN_DIR");
  return dir ? dir : ".";
}

// The IDs of the kernel objects in the bundle's General category.
std::vector<std::string> GeneralObjectIds() {
  boost::property_tree::ptree tree;
  boost::property_tree::read_xml(BinDir() + "/cfg/Brevo/Wisp/WispDefinition.xml", tree);
  std::vector<std::string> ids;
  for (const auto& category : tree.get_child("Settings.Configurations")) {
    if (category.second.get<std::string>("<xmlattr>.name", "") != "General") continue;
    for (const auto& child : category.second) {
      const auto attributes = child.second.get_child_optional("<xmlattr>");
      if (!attributes) continue;
      for (const auto& attribute : *attributes) {
        const std::string& name = attribute.first;
        if (name.compare(0, 4, "CFG_") == 0 && name.size() > 6 && name.compare(name.size() - 2, 2, "ID") == 0)
          ids.push_back(attribute.second.data());
      }
    }
  }
  return ids;
}

// The IDs of the add (or remove) lines: "add KIND CORE ID ...".
std::vector<std::string> ObjectIds(const std::vector<std::string>& lines, const std::string& verb) {
  std::vector<std::string> ids;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string word, kind, core, id;
    if (words >> word >> kind >> core >> id && word == verb) ids.push_back(id);
  }
  return ids;
}

size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

class FormsPluginTest : public testing::Test {
protected:
  // The form's Japanese texts, whatever the locale.
  FormsPluginTest() : options(DefaultOptions(BinDir())) { options.language = kLanguageJapanese; }

  // The lines without the rectangles of dump, which only the geometry test checks.
  SessionResult Run(const std::string& text) {
    SessionResult result = RunSession(options, text);
    EXPECT_EQ(result.status, kSessionOk) << (result.errors.empty() ? "" : result.errors[0]);
    for (std::string& line : result.lines)
      line = std::regex_replace(line, std::regex(" rect=-?[0-9]+,-?[0-9]+,[0-9]+,[0-9]+$"), "");
    return result;
  }

  // A project whose Wisp section holds the use switch and the MTU.
  std::string Project(bool use, int mtu) { return WriteProject(dir, "p.3cf", UseSection(use, mtu)); }

  TempDir dir;
  HostOptions options;
};

TEST_F(FormsPluginTest, FormsListsTheSettingsForm) {
  const SessionResult result = Run("new; forms");
  EXPECT_THAT(result.lines, Contains("= ExecuteCommand 33026 1"));
  EXPECT_THAT(result.lines, Contains("= ExecuteCommand 33027 1"));
  // "form 0 BLE設定 window=HANDLE values=0,0,-1", the handle one of a window.
  const std::string prefix = "form 0 BLE設定 window=";
  const auto form = std::find_if(result.lines.begin(), result.lines.end(),
                                 [&](const std::string& line) { return line.compare(0, prefix.size(), prefix) == 0; });
  ASSERT_NE(form, result.lines.end());
  std::istringstream words(form->substr(prefix.size()));
  unsigned long window = 0;
  std::string values, rest;
  EXPECT_TRUE(words >> window >> values) << *form;
  EXPECT_NE(window, 0u) << *form;
  EXPECT_EQ(values, "values=0,0,-1") << *form;
  EXPECT_FALSE(words >> rest) << *form;
}

TEST_F(FormsPluginTest, DumpShowsTheShownFormsTree) {
  const SessionResult result = Run("new; show 0; dump");
  EXPECT_THAT(result.lines, Contains("= ExecuteCommand 33028 1"));
  const size_t top = IndexOf(result.lines, "59648 #32770 \"\"");
  ASSERT_LT(top, result.lines.size());
  EXPECT_EQ(result.lines[top + 1], "  1004 Button \"Wispを使用する\" focus");
  // The switch is off in a new project: the page is disabled.
  EXPECT_THAT(result.lines, Contains("      1009 Edit \"247\" disabled"));
  EXPECT_THAT(result.lines,
              Contains("      1010 msctls_updown32 \"\" disabled range=23..247 pos=247 base=10 accel=0:1,2:8"));
}

struct SwitchCase {
  const char* clicks;  // after "new; show 0; click 1004"
  bool removed;        // one remove per object
  const char* state;   // the switch in the dump afterwards
  const char* mtuBox;  // the MTU box in the dump afterwards
};

TEST_F(FormsPluginTest, TheUseSwitchHandsTheKernelObjectsToTheHost) {
  const std::vector<std::string> ids = GeneralObjectIds();
  ASSERT_FALSE(ids.empty());
  const SwitchCase cases[] = {
      {"", false, "  1004 Button \"Wispを使用する\" checked focus", "      1009 Edit \"247\""},
      {"answer no; click 1004", false, "  1004 Button \"Wispを使用する\" checked focus", "      1009 Edit \"247\""},
      {"answer yes; click 1004", true, "  1004 Button \"Wispを使用する\" focus", "      1009 Edit \"247\" disabled"},
  };
  for (const SwitchCase& c : cases) {
    const SessionResult result = Run(std::string("new; show 0; click 1004; ") + c.clicks + "; dump");
    EXPECT_THAT(ObjectIds(result.lines, "add"), UnorderedElementsAreArray(ids)) << c.clicks;
    if (c.removed)
      EXPECT_THAT(ObjectIds(result.lines, "remove"), UnorderedElementsAreArray(ids)) << c.clicks;
    else
      EXPECT_THAT(ObjectIds(result.lines, "remove"), IsEmpty()) << c.clicks;
    EXPECT_THAT(result.lines, Contains(c.state)) << c.clicks;
    EXPECT_THAT(result.lines, Contains(c.mtuBox)) << c.clicks;
  }
  // Turning it off asks first.
  const SessionResult asked = Run("new; show 0; click 1004; answer no; click 1004");
  EXPECT_THAT(asked.lines, Contains(MatchesRegex("box question yesno Wispに関する設定は.* -> no")));
}

TEST_F(FormsPluginTest, TypedValuesReachTheSettingsAtCommit) {
  const SessionResult result = Run("open " + Project(true, 185) +
                                   "; show 0; type 1009 300; dump; value CFG_WISP_MTU; commit; value CFG_WISP_MTU");
  // Leaving the box fits the number into the spin box's range.
  EXPECT_THAT(result.lines, Contains("      1009 Edit \"247\""));
  const size_t before = IndexOf(result.lines, "value CFG_WISP_MTU 1 185");
  const size_t commit = IndexOf(result.lines, "= ExecuteCommand 33031 1");
  const size_t after = IndexOf(result.lines, "value CFG_WISP_MTU 1 247");
  EXPECT_LT(before, commit);
  EXPECT_LT(commit, after);
  EXPECT_LT(after, result.lines.size());
}

struct TypedCase {
  const char* text;
  int committed;
  const char* note;  // null: the box shows what was typed
};

// Keystrokes: the box's digits-only style and its ten characters apply, then
// Tab leaves it and the page fits the number.
TEST_F(FormsPluginTest, TypeIsKeystrokes) {
  const TypedCase cases[] = {
      {"200", 200, nullptr},
      {"1a50", 150, "note control 1009 shows \"150\", not the typed \"1a50\""},
      {"0000000000100", 23, "note control 1009 shows \"23\", not the typed \"0000000000100\""},
      {"300", 247, "note control 1009 shows \"247\", not the typed \"300\""},
  };
  for (const TypedCase& c : cases) {
    const SessionResult result =
        Run("open " + Project(true, 185) + "; show 0; type 1009 " + c.text + "; dump; commit; value CFG_WISP_MTU");
    EXPECT_THAT(result.lines, Contains("value CFG_WISP_MTU 1 " + std::to_string(c.committed))) << c.text;
    if (c.note)
      EXPECT_THAT(result.lines, Contains(c.note)) << c.text;
    else
      EXPECT_THAT(result.lines, Not(Contains(HasSubstr("note control")))) << c.text;
    // Tab moved the focus on to the next box.
    EXPECT_THAT(result.lines, Contains("      1011 Edit \"900\" focus")) << c.text;
  }
}

// Nothing out of range is committed, even without the focus leaving a box.
TEST_F(FormsPluginTest, ACommitFitsAProjectsValueOutOfRange) {
  const SessionResult result = Run("open " + Project(true, 300) + "; show 0; commit; value CFG_WISP_MTU");
  EXPECT_THAT(result.lines, Contains("value CFG_WISP_MTU 1 247"));
}

struct KeyCase {
  const char* keys;
  const char* focused;  // the dump line with the focus
};

TEST_F(FormsPluginTest, KeysMoveThroughTheFormAndStepTheBoxes) {
  const KeyCase cases[] = {
      {"key tab", "    12320 SysTabControl32 \"\" focus"},
      {"key tab tab", "      1005 Edit \"2\" focus"},
      {"key tab tab up up", "      1005 Edit \"4\" focus"},
      {"key tab tab tab down", "      1007 Edit \"24\" focus"},
      {"key tab tab shift+tab shift+tab", "  1004 Button \"Wispを使用する\" checked focus"},
      {"key tab tab tab tab 9", "      1009 Edit \"9\" focus"},  // tabbing in selects the text
      {"key tab tab tab tab end backspace 9", "      1009 Edit \"249\" focus"},
      {"spin 1012 up 2", "      1011 Edit \"1020\" focus"},
      {"spin 1010 up; spin 1008 down 3", "      1007 Edit \"22\" focus"},
      {"key space", "  1004 Button \"Wispを使用する\" focus"},
      {"click 1009; key backspace 6", "      1009 Edit \"246\" focus"},  // the caret after the text
      // Releasing an arrow selects the box's number: typing replaces it.
      {"spin 1012 up; key 6 0 0", "      1011 Edit \"600\" focus"},
      // At the top of the range Up leaves a typed number out of range as it is.
      {"key tab tab tab tab end backspace 9 up", "      1009 Edit \"249\" focus"},
      // Left from the selected text goes one character left of the caret at its end.
      {"key tab tab tab tab left 9", "      1009 Edit \"2497\" focus"},
      // Up and Left from the switch stay in its group, which wraps from the form's last control.
      {"key up", "      1012 msctls_updown32 \"\" focus range=60..3600 pos=900 base=10 accel=0:60,2:300"},
      {"key left", "      1012 msctls_updown32 \"\" focus range=60..3600 pos=900 base=10 accel=0:60,2:300"},
  };
  for (const KeyCase& c : cases) {
    const SessionResult result = Run("new; show 0; click 1004; " + std::string(c.keys) + "; dump");
    EXPECT_THAT(result.lines, Contains(c.focused)) << c.keys;
  }
}

// As on Windows: the host's frame is active, so the form shown in it gives
// the focus to its first tab stop and keys work without a click.
TEST_F(FormsPluginTest, AShownFormHasTheFocusOnItsFirstControl) {
  const KeyCase cases[] = {
      {"", "  1004 Button \"Wispを使用する\" checked focus"},
      {"key tab", "    12320 SysTabControl32 \"\" focus"},
      {"key tab tab tab down", "      1007 Edit \"24\" focus"},
      {"key space", "  1004 Button \"Wispを使用する\" focus"},
  };
  for (const KeyCase& c : cases) {
    const SessionResult result = Run("open " + Project(true, 185) + "; show 0; " + c.keys + "; dump");
    EXPECT_THAT(result.errors, IsEmpty()) << c.keys;
    EXPECT_THAT(result.lines, Contains(c.focused)) << c.keys;
  }
}

// As on Windows: the control that had the focus keeps it while the form is
// hidden, and has it again when the form is shown.
TEST_F(FormsPluginTest, AFormCanBeShownAgainAfterBack) {
  const KeyCase cases[] = {
      {"back; show 0", "  1004 Button \"Wispを使用する\" focus"},
      {"back; show 0; key tab", "  1004 Button \"Wispを使用する\" focus"},  // the rest of the form is disabled
      {"click 1004; back; show 0; key tab", "    12320 SysTabControl32 \"\" focus"},
  };
  for (const KeyCase& c : cases) {
    const SessionResult result = Run("new; show 0; " + std::string(c.keys) + "; dump");
    EXPECT_THAT(result.errors, IsEmpty()) << c.keys;
    EXPECT_THAT(result.lines, Contains("= ExecuteCommand 33040 1")) << c.keys;
    EXPECT_THAT(result.lines, Contains("59648 #32770 \"\"")) << c.keys;
    EXPECT_THAT(result.lines, Contains(c.focused)) << c.keys;
  }
}

struct StepCase {
  std::string step;   // after "new; show 0; click 1004; type 1009 185"
  std::string then;   // a session that shows what was taken
  std::string taken;  // a line it prints
};

// The host's own steps take what the form shows first, with its commit's line.
TEST_F(FormsPluginTest, SaveGenerateCheckAndBackCommitTheShownForm) {
  const std::string saved = dir.Native("a.3cf");
  const std::string out = dir.Native("out");
  const std::string reopen = "open " + saved + "; value CFG_WISP_MTU";
  const StepCase cases[] = {
      {"save " + saved, reopen, "value CFG_WISP_MTU 1 185"},
      {"back; save " + saved, reopen, "value CFG_WISP_MTU 1 185"},
      {"check; value CFG_WISP_MTU", "", "value CFG_WISP_MTU 1 185"},
      {"generate " + out, "", "note generated for core 0 CM33 (core0)"},
  };
  for (const StepCase& c : cases) {
    const SessionResult result = Run("new; show 0; click 1004; type 1009 185; " + c.step);
    EXPECT_EQ(std::count(result.lines.begin(), result.lines.end(), "= ExecuteCommand 33031 1"), 1) << c.step;
    const size_t commit = IndexOf(result.lines, "= ExecuteCommand 33031 1");
    const size_t step = std::find_if(result.lines.begin(), result.lines.end(),
                                     [](const std::string& line) {
                                       return line == "= ExecuteCommand 33040 1" ||
                                              line.rfind("= SaveProject", 0) == 0 ||
                                              line.rfind("= CheckSettings", 0) == 0 || line.rfind("line 1 ", 0) == 0;
                                     }) -
                        result.lines.begin();
    EXPECT_LT(commit, step) << c.step;
    const SessionResult then = c.then.empty() ? result : Run(c.then);
    EXPECT_THAT(then.lines, Contains(c.taken)) << c.step;
  }
  std::ifstream header(out + "/core0/wisp_config.h");
  std::stringstream text;
  text << header.rdbuf();
  EXPECT_TRUE(std::regex_search(text.str(), std::regex("#define WISP_CFG_ATT_MTU +185\n"))) << text.str();
}

TEST_F(FormsPluginTest, ValueDumpAndAFormNoLongerShownCommitNothing) {
  const std::string saved = dir.Native("a.3cf");
  const SessionResult asked = Run("new; show 0; click 1004; type 1009 185; value CFG_WISP_MTU; dump");
  EXPECT_THAT(asked.lines, Contains("value CFG_WISP_MTU 1 247"));
  EXPECT_THAT(asked.lines, Not(Contains(HasSubstr("33031"))));
  // The new project's form is not shown; back left the form.
  for (const std::string& session :
       {"new; show 0; new; save " + saved, "new; show 0; back; save " + saved, "new; save " + saved}) {
    const SessionResult result = Run(session);
    EXPECT_EQ(std::count(result.lines.begin(), result.lines.end(), "= ExecuteCommand 33031 1"),
              session.find("back") == std::string::npos ? 0 : 1)
        << session;
  }
}

struct FormErrorCase {
  const char* session;
  const char* message;
};

TEST_F(FormsPluginTest, FormErrorsSayWhatToDo) {
  const std::string noForm = "no form is shown; show one with 'show N' ('forms' lists them)";
  const FormErrorCase cases[] = {
      {"new; dump", noForm.c_str()},
      {"new; show 5; dump", "the plug-in has no form 5; its forms: 0 BLE設定 (command 2 'show 5')"},
      {"show 0", "the plug-in has no form 0; it has none until 'new' or 'open' (command 1 'show 0')"},
      {"new; show 0; new; click 1004", noForm.c_str()},
      {"new; show 0; back; click 1004", noForm.c_str()},
      {"new; show 0; click 4242", "the shown form has no control 4242; 'dump' lists its controls"},
      {"new; show 0; click 1004; click 1010",
       "control 1010 is an up-down control; 'spin 1010 up|down' clicks its arrows"},
      {"new; show 0; type 1004 x", "control 1004 is of class 'Button'; 'type' takes a control of class 'Edit'"},
      {"new; show 0; type 1009 185", "control 1009 is disabled, a user cannot use it"},
      {"new; show 0; click 1004; type 1009 \"1€\"", "the text \"1€\" has characters that code page 932 cannot hold"},
      {"show first", "'show' takes a form number from 0 ('forms' lists them), not 'first'"},
      {"click x", "'click' takes a decimal control ID, not 'x'"},
      {"type 1009", "usage: type ID TEXT"},
      {"new; show 0; click 1004; key f1", "unknown key 'f1'; keys are tab, shift+tab"},
      {"new; show 0; click 1004; spin 1009 up", "control 1009 is of class 'Edit'; 'spin' takes a control of class"},
      {"new; show 0; click 1004; spin 1010 sideways", "'spin' takes up or down, not 'sideways'"},
      {"new; show 0; click 1004; spin 1010 up 0", "'spin' takes a number of clicks from 1 to 10000, not '0'"},
      {"new; show 0; spin 1010 up", "control 1010 is disabled, a user cannot use it"},
  };
  for (const FormErrorCase& c : cases) {
    const SessionResult result = RunSession(options, std::string(c.session) + "; value AFTER_THE_ERROR");
    EXPECT_EQ(result.status, kSessionError) << c.session;
    ASSERT_EQ(result.errors.size(), 1u) << c.session;
    EXPECT_THAT(result.errors[0], HasSubstr(c.message)) << c.session;
    EXPECT_THAT(result.lines, Not(Contains(HasSubstr("AFTER_THE_ERROR")))) << c.session;
  }
}

}  // namespace
