// The project the page and the window edit, on the real plug-in: what each
// toolbar item keeps of the project's file and of its saved state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TempDir.h"
#include "oruhost/cli/CommandLine.h"
#include "oruhost/ui/UiProject.h"
#include "windows.h"

namespace {

HostOptions EnglishOptions() {
  const char* dir = std::getenv("WISP_BIN_DIR");
  HostOptions options = DefaultOptions(dir ? dir : ".");
  options.language = kLanguageEnglish;
  return options;
}

class UiProjectPluginTest : public testing::Test {
protected:
  UiProjectPluginTest()
      : project(
            EnglishOptions(), [](const std::string&) {}, [](const std::string&) {}) {
    project.OpenOrNew("");
  }
  ~UiProjectPluginTest() override { project.End(); }

  void Change() { ASSERT_TRUE(project.Run({{"click", "1004"}})); }
  bool Exists(const std::string& name) { return std::filesystem::exists(dir.Native(name)); }

  TempDir dir;
  UiProject project;
};

TEST_F(UiProjectPluginTest, ExportWritesOnlyXmlAndLeavesTheProjectUnsaved) {
  Change();
  EXPECT_EQ(project.Command(UiCommand::kExport, dir.Native("p.3cf")),
            "Export… writes an .xml file, not '" + dir.Native("p.3cf") + "'");
  EXPECT_FALSE(Exists("p.3cf"));
  EXPECT_EQ(project.Command(UiCommand::kExport, dir.Native("p.xml")), "");
  EXPECT_TRUE(Exists("p.xml"));
  EXPECT_EQ(project.Path(), "");
  EXPECT_TRUE(project.Modified());
  EXPECT_EQ(project.Command(UiCommand::kSaveAs, dir.Native("p.3cf")), "");
  EXPECT_EQ(project.Path(), dir.Native("p.3cf"));
  EXPECT_FALSE(project.Modified());
}

TEST_F(UiProjectPluginTest, AFailedOpenKeepsTheFileSaveSavesTo) {
  ASSERT_TRUE(project.SaveTo(dir.Native("p.3cf")));
  EXPECT_EQ(project.Command(UiCommand::kOpen, dir.Native("missing.3cf")), "");
  EXPECT_EQ(project.Path(), dir.Native("p.3cf"));
  EXPECT_EQ(project.Command(UiCommand::kNew, ""), "");
  EXPECT_EQ(project.Path(), "");
  EXPECT_EQ(project.Command(UiCommand::kSave, ""), "the project has no file yet: give a path and use Save as…");
}

// The question before leaving, answered each way, with and without a file.
TEST_F(UiProjectPluginTest, QuittingWithChangesSavesOnlyOnYes) {
  const struct {
    int answer;
    bool hasFile;
    bool leaves;
    bool savesNew;  // SAVE_NEW is asked
    bool saved;     // the changes are in the file
  } cases[] = {{IDYES, true, true, false, true},
               {IDNO, true, true, false, false},
               {IDCANCEL, true, false, false, false},
               {IDYES, false, false, true, false},
               {IDNO, false, true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "answer " << c.answer << (c.hasFile ? " with a file" : " without"));
    project.OpenOrNew("");
    if (c.hasFile) {
      ASSERT_TRUE(project.SaveTo(dir.Native("p.3cf")));
    }
    Change();
    bool savedNew = false;
    const bool leaves = project.MayQuit([&](const std::string&, unsigned int) { return c.answer; },
                                        [&] {
                                          savedNew = true;
                                          return false;
                                        });
    EXPECT_EQ(leaves, c.leaves);
    EXPECT_EQ(savedNew, c.savesNew);
    EXPECT_EQ(project.Modified(), !c.saved);
  }
  bool asked = false;
  project.OpenOrNew("");
  EXPECT_TRUE(project.MayQuit(
      [&](const std::string&, unsigned int) {
        asked = true;
        return IDCANCEL;
      },
      [] { return false; }));
  EXPECT_FALSE(asked);  // nothing to lose
}

}  // namespace
