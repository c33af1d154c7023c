// The bundle's definition markup loads into the tree the plug-in expects.
#include <gtest/gtest.h>

#include <fstream>

#include <boost/regex.hpp>

#include "BoxRecorder.h"
#include "FakePluginServices.h"
#include "VelmFixtures.h"
#include "support/Paths.h"
#include "velm/MWispSettings.h"
#include "velm/TARNVelmBLEGeneral.h"
#include "velm/TARNVelmCheckBox.h"
#include "velm/TARNVelmSpinBox.h"
#include "winpath.h"

namespace {

using namespace VELM;
using Entries = std::vector<std::pair<std::string, std::string>>;

// A native path set by the build. Whatever the plug-in is to read has to go through
// NativePathToWin first.
const std::string kBundle = WISP_BUNDLE_DIR;

// Makes a list of pairs from the map, so that one comparison covers keys, values, their number and
// their order.
Entries Flatten(const CompilerFileMap& files) { return Entries(files.begin(), files.end()); }

// Every test loads the real definition file afresh and looks at one part of it, so a change to the
// markup shows up here and not first in the plug-in.
class DefinitionMarkup : public testing::Test {
protected:
  void SetUp() override {
    // Both folders are set before the file is loaded, so they are in place for everything that
    // later expands a macro such as $(ORU_ROOT).
    services_.rootPath = NativePathToWin(kBundle + "/root");
    services_.configPath = NativePathToWin(kBundle + "/cfg");
    ASSERT_TRUE(root_.LoadFile(NativePathToWin(kBundle + "/cfg/Brevo/Wisp/WispDefinition.xml")));
    // A load could return true and still have told the user of a problem; this makes sure that it
    // did not.
    ASSERT_TRUE(boxes_.boxes().empty());
    // Gives null both when the category is missing and when it was loaded as a plain one, without
    // the kernel-object lists. A failed ASSERT in SetUp keeps gtest from running the test body, so
    // the tests use general_ without checking it.
    general_ = dynamic_cast<CTARNVelmBLEGeneral*>(root_.FindChild("General"));
    ASSERT_NE(general_, nullptr);
  }

  FakePluginServices services_;
  BoxRecorder boxes_;
  // Declared after the services and the recorder, so it is made after them and destroyed before
  // them.
  CMWispSettings root_;
  // Points into the tree of root_ and is not deleted here; it is valid only while that tree stays
  // loaded.
  CTARNVelmBLEGeneral* general_ = nullptr;
};

TEST_F(DefinitionMarkup, HasTheTopLevelCategories) {
  EXPECT_FALSE(root_.GetName().empty()) << "file version";
  std::vector<std::string> names;
  for (const auto& child : root_.children) names.push_back(child.first);
  // The whole list is compared, so an additional top-level element fails the test as well as a
  // missing one.
  EXPECT_EQ(names, (std::vector<std::string>{"General", "Versions"}));
}

TEST_F(DefinitionMarkup, GeneralHoldsTheKernelObjects) {
  ASSERT_EQ(general_->tasks.size(), 3u);
  std::vector<std::string> ids;
  for (const auto& task : general_->tasks) {
    ids.push_back(task.id);
    // The tasks must share one priority, whatever it is; the first one serves as the measure.
    EXPECT_EQ(task.priority, general_->tasks[0].priority) << task.id;
    EXPECT_GE(task.stackSize, 256u) << task.id;
    // rfind with position 0 can match only at the start, which makes this a test for the prefix.
    EXPECT_EQ(task.entry.rfind("wisp_", 0), 0u) << task.id << " enters " << task.entry;
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"ID_BLE_CTL_TSK", "ID_BLE_SDIO_TSK", "ID_BLE_SM_TSK"}));

  ASSERT_EQ(general_->fixedMemPools.size(), 1u);
  const Kernel::Brevo::CTARNFixedMemPool& pool = general_->fixedMemPools[0];
  EXPECT_EQ(pool.id, "ID_BLE_EVT_MPF");
  EXPECT_TRUE(pool.direct);
  EXPECT_EQ(pool.blockSize, 600u);
  EXPECT_EQ(pool.attribute, 0u);
  EXPECT_EQ(pool.blockCount, 8u);

  // These three lists may be of any length, also empty; only the prefix of the ids they do hold is
  // fixed.
  for (const auto& semaphore : general_->semaphores) EXPECT_EQ(semaphore.id.rfind("ID_BLE_", 0), 0u);
  for (const auto& flag : general_->eventFlags) EXPECT_EQ(flag.id.rfind("ID_BLE_", 0), 0u);
  for (const auto& cyclic : general_->cyclicHandlers) EXPECT_EQ(cyclic.id.rfind("ID_BLE_", 0), 0u);
}

TEST_F(DefinitionMarkup, GeneralHoldsTheUseSwitch) {
  CTARNVelmElement* element = general_->FindChildOfChild("CFG_WISP_USE", "IDC_CHK_USE");
  ASSERT_NE(element, nullptr);
  CTARNVelmCheckBox* checkBox = element->AsCheckBox();
  ASSERT_NE(checkBox, nullptr);
  EXPECT_TRUE(checkBox->enable);
  // Enabled but not ticked: the user can turn the use on, and it is off until then.
  EXPECT_FALSE(checkBox->checked);
}

// The parameter's symbol and the control's name form the two-step lookup, followed by the numbers
// the control must hold.
struct SpinBoxCase {
  const char* symbol;
  const char* control;
  int32_t lower;
  int32_t upper;
  int32_t pos;
};

// Checks each control on its own and then the same four start values again, as the root hands them
// out in one structure.
TEST_F(DefinitionMarkup, BasicHoldsTheFourSpinBoxes) {
  CTARNVelmElement* basic = general_->FindChild("Basic");
  ASSERT_NE(basic, nullptr);
  ASSERT_NE(basic->AsCategory(), nullptr);
  const SpinBoxCase cases[] = {
      {"CFG_WISP_MAX_CON_DEV_NUM", "IDC_ED_MAX_CON_DEV_NUM", 1, 8, 2},
      {"CFG_WISP_MAX_GATT_ATTR_NUM", "IDC_ED_MAX_GATT_ATTR_NUM", 10, 200, 25},
      {"CFG_WISP_MTU", "IDC_ED_MTU", 23, 247, 247},
      {"CFG_WISP_RPA_INTERVAL", "IDC_ED_RPA_INTERVAL", 60, 3600, 900},
  };
  for (const SpinBoxCase& c : cases) {
    CTARNVelmElement* element = basic->FindChildOfChild(c.symbol, c.control);
    ASSERT_NE(element, nullptr) << c.control;
    CTARNVelmSpinBox* spinBox = element->AsSpinBox();
    ASSERT_NE(spinBox, nullptr) << c.control;
    EXPECT_TRUE(spinBox->enable) << c.control;
    EXPECT_EQ(spinBox->lower, c.lower) << c.control;
    EXPECT_EQ(spinBox->upper, c.upper) << c.control;
    EXPECT_EQ(spinBox->pos, c.pos) << c.control;
    EXPECT_EQ(spinBox->base, 10) << c.control;
    // Needed before the next line reads the first entry.
    ASSERT_FALSE(spinBox->accels.empty());
    // The spin box moves by this amount at first, so the start value and the lower bound have to
    // be multiples of it. For the interval the step is 60: 900 % 60 and 60 % 60 are both 0, while
    // a start of 910 would leave 10 and fail.
    UINT step = spinBox->accels[0].nInc;
    EXPECT_EQ(spinBox->pos % step, 0u) << c.control << ": the initial value is not on a step";
    EXPECT_EQ(spinBox->lower % step, 0u) << c.control;
  }
  EXPECT_EQ(basic->FindChild("CFG_WISP_RPA_INTERVAL")->FindChild("IDC_ED_RPA_INTERVAL")->AsSpinBox()->accels[0].nInc,
            60u);

  // These have to equal the pos values of the table above; when a start value changes in the
  // markup, both places here must follow.
  BasicDefaults defaults = root_.GetBasicDefaults();
  EXPECT_EQ(defaults.maxConDevNum, 2);
  EXPECT_EQ(defaults.maxGattAttrNum, 25);
  EXPECT_EQ(defaults.mtu, 247);
  EXPECT_EQ(defaults.rpaInterval, 900);
}

// Follows a version from its files to its number: the files named in the markup have to exist, and
// the pattern has to pick the version out of the header.
TEST_F(DefinitionMarkup, Version120IsInstalledAndItsPatternReadsTheHeader) {
  CTARNVelmVersionList* versions = root_.GetVersionList();
  ASSERT_NE(versions, nullptr);
  CTARNVelmElement* element = versions->FindChild("120");
  ASSERT_NE(element, nullptr);
  // The list hands out plain elements; the cast shows that this one was loaded as a version and
  // gives access to its number and files.
  auto* version = dynamic_cast<CTARNVelmVersion*>(element);
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->GetVersionNumber(), 120u);
  // The macros are still unexpanded in the tree. They are replaced only when a path is used.
  EXPECT_EQ(version->installFiles,
            (std::vector<std::string>{"$(ORU_ROOT)\\middleware\\wisp\\include\\wisp.h",
                                      "$(ORU_ROOT)\\middleware\\wisp\\include\\wisp_version.h"}));
  EXPECT_TRUE(version->IsInstalled());

  CTARNVelmElement* header = version->FindChild("CFG_WISP_VERHDR");
  CTARNVelmElement* pattern = version->FindChild("CFG_WISP_VERSTR");
  ASSERT_NE(header, nullptr);
  ASSERT_NE(pattern, nullptr);
  // The value is kept only because no child element stands beside the text, so both are checked
  // together.
  EXPECT_TRUE(header->children.empty());
  EXPECT_EQ(header->value, "$(ORU_ROOT)\\middleware\\wisp\\include\\wisp_version.h");

  // Built from the text in the definition file. Boost throws on an invalid pattern, which would
  // fail the test here.
  boost::regex line(pattern->value);
  struct LineCase {
    const char* text;
    const char* captured;  // null: no full match
  };
  // The second text has blanks around the '#' and a carriage return at the end, as std::getline
  // leaves it from a file with Windows line ends. WISP_VERSION_MAJOR and WISP_VERSION_STRING begin
  // the same way and must not match, or a wrong line would be taken for the version.
  const LineCase lines[] = {
      {"#define WISP_VERSION 0x01020000", "0x01020000"},
      {"  #  define   WISP_VERSION\t0x01020000  /* 1.2.0 */\r", "0x01020000"},
      {"#define WISP_VERSION 0x01020000 // 1.2.0", "0x01020000"},
      {"#define WISP_VERSION_MAJOR 1", nullptr},
      {"#define WISP_VERSION_STRING \"1.2.0\"", nullptr},
      {"x #define WISP_VERSION 0x01020000", nullptr},
  };
  for (const LineCase& c : lines) {
    boost::smatch match;
    // A named string, because the match holds iterators into it and is read after the call.
    std::string text = c.text;
    // regex_match demands that the pattern covers the whole line, so the text with "x " in front
    // fails although the rest of it would fit.
    bool matched = boost::regex_match(text, match, line);
    EXPECT_EQ(matched, c.captured != nullptr) << c.text;
    if (matched && c.captured) {
      EXPECT_EQ(match[1].str(), c.captured) << c.text;
    }
  }

  // The bundle's header holds exactly one line the pattern matches.
  std::ifstream file(kBundle + "/root/middleware/wisp/include/wisp_version.h");
  ASSERT_TRUE(file.is_open());
  std::vector<std::string> found;
  for (std::string text; std::getline(file, text);) {
    boost::smatch match;
    if (boost::regex_match(text, match, line)) found.push_back(match[1].str());
  }
  // Comparing the whole list rejects a second matching line as well as none.
  EXPECT_EQ(found, std::vector<std::string>{"0x01020000"});
}

// An empty key marks an entry that belongs to no particular compiler. The common lists use only
// that, while the per-core entries give their libraries under "e2studio".
TEST_F(DefinitionMarkup, CommonGenerationListsAndThePerCoreEntries) {
  EXPECT_EQ(Flatten(root_.scriptFiles), (Entries{{"", "gen\\wisp_config.h.lua"}, {"", "gen\\wisp_config.c.lua"}}));
  EXPECT_EQ(Flatten(root_.copyFiles), (Entries{{"", "$(ORU_ROOT)\\middleware\\wisp\\include"}}));

  const std::string fpu = "$(ORU_ROOT)\\middleware\\wisp\\lib\\libwisp_fl.a";
  const std::string noFpu = "$(ORU_ROOT)\\middleware\\wisp\\lib\\libwisp_nl.a";
  // A core's scripts live in a directory named for it.
  const std::vector<std::pair<const char*, const char*>> entries = {
      {"Generic", "gen\\wisp_core.c.lua"},
      {"GenericCM33", "gen\\CM33\\wisp_core.c.lua"},
      {"GenericCM4", "gen\\CM4\\wisp_core.c.lua"},
  };
  // The three entries differ in the script they run but must offer the same two libraries.
  for (const auto& [key, script] : entries) {
    CTARNVelmSourceGen* entry = root_.sourceGenerationList.FindEntry(key);
    ASSERT_NE(entry, nullptr) << key;
    EXPECT_EQ(Flatten(entry->scriptFiles), (Entries{{"", script}})) << key;
    std::vector<std::string> e2studio;
    // One key may hold several files, so the whole range is walked. The comparison below also
    // fixes the order, with the floating-point library first.
    for (auto range = entry->copyFiles.equal_range("e2studio"); range.first != range.second; ++range.first)
      e2studio.push_back(range.first->second);
    EXPECT_EQ(e2studio, (std::vector<std::string>{fpu, noFpu})) << key;
    for (const auto& copy : entry->copyFiles) {
      // The floating-point filter searches these two pairs in the whole text.
      std::string path = copy.second;
      // The two libraries are the only paths allowed to contain "fl" or "nl". Either pair of
      // letters in another path, even in a folder name, would make the filter take it for a
      // library variant.
      bool isLibrary = path == fpu || path == noFpu;
      EXPECT_TRUE(isLibrary || (path.find("nl") == std::string::npos && path.find("fl") == std::string::npos)) << path;
    }
  }
  // The general entry names no core.
  EXPECT_EQ(root_.sourceGenerationList.FindEntry("Generic")->core, "");
}

TEST_F(DefinitionMarkup, EveryListedFileExistsInTheBundle) {
  // Expands the macros first and only then turns the result into a native path, since the macro's
  // replacement is itself a Windows path.
  auto native = [](const std::string& file) {
    std::string expanded = ExpandPathMacros(file);
    return WinPathToNative(expanded);
  };
  std::vector<std::string> files;
  for (const auto& copy : root_.copyFiles) files.push_back(native(copy.second));
  for (const auto& entry : root_.sourceGenerationList.entries)
    for (const auto& copy : entry.second->copyFiles) files.push_back(native(copy.second));
  // Scripts are written relative to the bundle folder and carry no macro, so the folder is put in
  // front instead of calling native.
  for (const auto& script : root_.scriptFiles) files.push_back(kBundle + "/" + WinPathToNative(script.second));
  for (const std::string& file : files)
    EXPECT_NE(GetFileAttributesA(NativePathToWin(file).c_str()), INVALID_FILE_ATTRIBUTES) << file;
}

}  // namespace
