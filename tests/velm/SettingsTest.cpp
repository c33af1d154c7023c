// The settings root: loading a whole definition file and its two queries.
#include <gtest/gtest.h>

#include "BoxRecorder.h"
#include "TempDir.h"
#include "VelmFixtures.h"
#include "afxmodule.h"
#include "velm/MWispSettings.h"
#include "velm/TARNVelmBLEGeneral.h"
#include "velm/TARNVelmSpinBox.h"

namespace {

using namespace VELM;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Copies the pairs in the map's own order, which goes by compiler name and not by place in the
// document, so one comparison covers names, files and order.
Entries Flatten(const CompilerFileMap& files) { return Entries(files.begin(), files.end()); }

// Much of this definition is there to be passed over: a second General, a second Configurations,
// an unknown tag and an Other among the file lists. Several tests rely on its details, such as the
// position 185, the file version 2.5 and the two script files, so a change here has to be followed
// through all of them.
const char kSmallDefinition[] =
    "<Settings>"
    "  <Identity fileversion=\"2.5\"/>"
    "  <Configurations>"
    "    <Category name=\"General\">"
    "      <Task CFG_TSKID=\"ID_BLE_CTL_TSK\"/>"
    "      <SubCategory name=\"Basic\"><Parameter symbol=\"CFG_WISP_MTU\">"
    "        <SpinBox name=\"IDC_ED_MTU\" pos=\"185\"/></Parameter></SubCategory>"
    "    </Category>"
    "    <Category name=\"General\"><Task CFG_TSKID=\"ID_SECOND\"/></Category>"
    "    <Category name=\"Versions\"><Category name=\"120\"/></Category>"
    "    <Category name=\"Basic\"/>"
    "    <Category name=\"Elsewhere\"/>"
    "    <category name=\"Lower\"/>"
    "    <SubCategory name=\"Top\"/>"
    "    <Parameter symbol=\"CFG_TOP\">1</Parameter>"
    "    <Unknown name=\"X\"/>"
    "  </Configurations>"
    "  <Configurations><Category name=\"Ignored\"/></Configurations>"
    "  <SourceGeneration>"
    "    <CopyFiles><Compiler name=\"e2studio\"><file>lib</file></Compiler><file>dir</file></CopyFiles>"
    "    <ScriptFiles><file>gen\\a.lua</file></ScriptFiles>"
    "    <Other><file>ignored</file></Other>"
    "    <ScriptFiles><file>gen\\b.lua</file></ScriptFiles>"
    "  </SourceGeneration>"
    "  <SourceGenerationList>"
    "    <SourceGeneration name=\"Generic\" core=\"CM33\"/>"
    "  </SourceGenerationList>"
    "</Settings>";

class SettingsTest : public testing::Test {
protected:
  // Writes a definition file and answers its path in Windows form.
  std::string Write(const std::string& name, const std::string& xml) {
    // The returned path is what LoadFile is given, and the error texts repeat it literally, so
    // tests that check a message keep the string.
    dir_.Write(name, xml);
    return dir_.Win(name);
  }

  TempDir dir_;
  // Holds the message boxes raised during a test, with text and type. The fixture is built anew
  // for each test, so the counts start at zero.
  BoxRecorder boxes_;
};

TEST_F(SettingsTest, LoadsTheWholeDefinition) {
  CMWispSettings root;
  ASSERT_TRUE(root.LoadFile(Write("def.xml", kSmallDefinition)));
  EXPECT_TRUE(boxes_.boxes().empty());
  EXPECT_EQ(root.GetName(), "2.5");
  // The root is its own parent. A walk up the tree must therefore stop where an element's parent
  // is itself, as waiting for null would never end.
  EXPECT_EQ(root.parent, &root);

  std::vector<std::string> names;
  for (const auto& child : root.children) names.push_back(child.first);
  // The names come sorted by key. Basic and Elsewhere are absent although they are well formed: of
  // the capitalised Category tags directly under Configurations, just General and Versions got in,
  // while Lower, Top and CFG_TOP came through other tags. Ignored sits in the second
  // Configurations, which is not read.
  EXPECT_EQ(names, (std::vector<std::string>{"CFG_TOP", "General", "Lower", "Top", "Versions"}));

  auto* general = dynamic_cast<CTARNVelmBLEGeneral*>(root.FindChild("General"));
  ASSERT_NE(general, nullptr);
  // A duplicate is dropped as a whole and not merged, so ID_SECOND does not join the tasks of the
  // first General.
  ASSERT_EQ(general->tasks.size(), 1u);
  EXPECT_EQ(general->tasks[0].id, "ID_BLE_CTL_TSK") << "the second General was discarded";
  EXPECT_EQ(general->parent, &root);
  // The special type hangs on the exact tag as well as the name, although the factory itself
  // ignores the case of a tag.
  EXPECT_EQ(dynamic_cast<CTARNVelmBLEGeneral*>(root.FindChild("Lower")), nullptr)
      << "a lower-case category tag makes a plain category";

  CTARNVelmVersionList* versions = root.GetVersionList();
  ASSERT_NE(versions, nullptr);
  ASSERT_EQ(versions->versions.size(), 1u);
  EXPECT_EQ(versions->versions[0]->GetName(), "120");

  // Both ScriptFiles sections add to one map in document order, and the file under Other stays
  // out.
  EXPECT_EQ(Flatten(root.scriptFiles), (Entries{{"", "gen\\a.lua"}, {"", "gen\\b.lua"}}));
  // The lib entry comes first in the document, but the empty compiler name sorts before e2studio.
  EXPECT_EQ(Flatten(root.copyFiles), (Entries{{"", "dir"}, {"e2studio", "lib"}}));
  EXPECT_NE(root.sourceGenerationList.FindEntry("GenericCM33"), nullptr);
  EXPECT_EQ(root.sourceGenerationList.parent, &root);

  // The definition holds just the MTU spin box, whose position 185 is taken. The other three
  // values find no spin box and fall back to 2, 25 and 900.
  BasicDefaults defaults = root.GetBasicDefaults();
  EXPECT_EQ(defaults.maxConDevNum, 2);
  EXPECT_EQ(defaults.maxGattAttrNum, 25);
  EXPECT_EQ(defaults.mtu, 185);
  EXPECT_EQ(defaults.rpaInterval, 900);
  // A count of zero means each wait cursor begun during the load was also ended.
  EXPECT_EQ(AfxGetWaitCursorCount(), 0);
}

// The tag of the top element is not checked, so Definition loads its categories like Settings
// does. The file version, however, is read only below Settings, which leaves the name empty.
TEST_F(SettingsTest, AnotherRootTagLoadsWithoutFileVersion) {
  CMWispSettings root;
  ASSERT_TRUE(root.LoadFile(Write("def.xml",
                                  "<Definition><Identity fileversion=\"9\"/><Configurations>"
                                  "<Category name=\"General\"/></Configurations></Definition>")));
  EXPECT_EQ(root.GetName(), "");
  EXPECT_NE(root.FindChild("General"), nullptr);
}

TEST_F(SettingsTest, BasicDefaultsLookOnlyInsideGeneral) {
  CMWispSettings root;
  ASSERT_TRUE(root.LoadFile(Write("def.xml",
                                  "<Settings><Configurations>"
                                  "<SubCategory name=\"Basic\"><Parameter symbol=\"CFG_WISP_MTU\">"
                                  "<SpinBox name=\"IDC_ED_MTU\" pos=\"100\"/></Parameter></SubCategory>"
                                  "<Category name=\"General\"><Category name=\"Basic\">"
                                  "<Parameter symbol=\"CFG_WISP_MAX_CON_DEV_NUM\">"
                                  "<TextBox name=\"IDC_ED_MAX_CON_DEV_NUM\"/></Parameter>"
                                  "<Parameter symbol=\"CFG_WISP_RPA_INTERVAL\">"
                                  "<SpinBox name=\"IDC_ED_RPA_INTERVAL\" pos=\"600\"/></Parameter>"
                                  "</Category></Category>"
                                  "</Configurations></Settings>")));
  // Makes sure the outer Basic really was loaded; otherwise the MTU check below would pass without
  // proving anything about where the lookup goes.
  ASSERT_NE(root.FindChild("Basic"), nullptr);
  BasicDefaults defaults = root.GetBasicDefaults();
  EXPECT_EQ(defaults.maxConDevNum, 2) << "a text box is no spin box";
  EXPECT_EQ(defaults.maxGattAttrNum, 25);
  // The outer Basic offers 100, but the path runs from General to its Basic, then to the parameter
  // and the spin box. That inner Basic has no MTU parameter, so the fallback of 247 stands.
  EXPECT_EQ(defaults.mtu, 247) << "Basic outside General is not looked at";
  EXPECT_EQ(defaults.rpaInterval, 600);

  // A root that never loaded a file can be asked too: it gives the four fallback values and no
  // version list, so callers have to be ready for null.
  CMWispSettings empty;
  BasicDefaults start = empty.GetBasicDefaults();
  EXPECT_EQ(start.maxConDevNum, 2);
  EXPECT_EQ(start.maxGattAttrNum, 25);
  EXPECT_EQ(start.mtu, 247);
  EXPECT_EQ(start.rpaInterval, 900);
  EXPECT_EQ(empty.GetVersionList(), nullptr);
}

TEST_F(SettingsTest, VersionsMustBeAVersionList) {
  CMWispSettings root;
  ASSERT_TRUE(root.LoadFile(Write("def.xml",
                                  "<Settings><Configurations><SubCategory name=\"Versions\"/>"
                                  "</Configurations></Settings>")));
  ASSERT_NE(root.FindChild("Versions"), nullptr);
  // The name alone is not enough. A SubCategory called Versions is an ordinary child, and the
  // query also checks the type before it answers.
  EXPECT_EQ(root.GetVersionList(), nullptr);
}

TEST_F(SettingsTest, MissingSectionsEndTheLoadingThere) {
  CMWispSettings root;
  // Loading the full definition first gives the empty checks below their meaning: whatever a later
  // file does not supply must have been cleared, not merely never set.
  ASSERT_TRUE(root.LoadFile(Write("full.xml", kSmallDefinition)));

  // The sections are taken in the order Configurations, SourceGeneration, SourceGenerationList,
  // and the first one missing ends the load. Here Configurations is missing, so the script file x
  // is not read, but the identity still is. The load counts as a success.
  ASSERT_TRUE(root.LoadFile(Write("none.xml",
                                  "<Settings><Identity fileversion=\"3\"/>"
                                  "<SourceGeneration><ScriptFiles><file>x</file></ScriptFiles>"
                                  "</SourceGeneration></Settings>")));
  EXPECT_EQ(root.GetName(), "3");
  EXPECT_TRUE(root.children.empty());
  EXPECT_TRUE(root.sourceGenerationList.entries.empty());
  EXPECT_TRUE(root.scriptFiles.empty()) << "the common lists of the file no longer loaded";
  EXPECT_TRUE(root.copyFiles.empty());

  // The list of entries is present in this file, yet it is skipped because SourceGeneration, which
  // comes before it, is not there.
  ASSERT_TRUE(root.LoadFile(Write("nogen.xml",
                                  "<Settings><Configurations><Category name=\"General\"/>"
                                  "</Configurations><SourceGenerationList>"
                                  "<SourceGeneration name=\"Generic\"/></SourceGenerationList>"
                                  "</Settings>")));
  EXPECT_NE(root.FindChild("General"), nullptr);
  EXPECT_TRUE(root.scriptFiles.empty());
  EXPECT_TRUE(root.copyFiles.empty());
  EXPECT_TRUE(root.sourceGenerationList.entries.empty()) << "the list after a missing SourceGeneration";

  // An empty Configurations element counts as present, so loading goes on to the copy files and
  // ends only at the absent list.
  ASSERT_TRUE(root.LoadFile(Write("nolist.xml",
                                  "<Settings><Configurations/><SourceGeneration>"
                                  "<CopyFiles><file>y</file></CopyFiles></SourceGeneration>"
                                  "</Settings>")));
  EXPECT_EQ(Flatten(root.copyFiles), (Entries{{"", "y"}}));
  EXPECT_TRUE(root.sourceGenerationList.entries.empty());
  // The loads that ended early must have given back the wait cursor as well.
  EXPECT_EQ(AfxGetWaitCursorCount(), 0);
  EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(SettingsTest, EmptyDocumentLoadsNothing) {
  CMWispSettings root;
  ASSERT_TRUE(root.LoadFile(Write("full.xml", kSmallDefinition)));
  // An empty document is no error: the load returns true and replaces the earlier tree with
  // nothing. A file that cannot be read or parsed leaves that tree alone.
  ASSERT_TRUE(root.LoadFile(Write("empty.xml", "")));
  EXPECT_EQ(root.GetName(), "");
  EXPECT_TRUE(root.children.empty());
}

TEST_F(SettingsTest, UnreadableFileKeepsThePreviousTree) {
  CMWispSettings root;
  ASSERT_TRUE(root.LoadFile(Write("good.xml", kSmallDefinition)));

  std::string bad = Write("bad.xml", "<Settings>\n<Configurations>\n<Category name=\"General\">\n</Settings>\n");
  EXPECT_FALSE(root.LoadFile(bad));
  ASSERT_EQ(boxes_.boxes().size(), 1u);
  const std::string& text = boxes_.boxes()[0].text;
  std::string prefix = "XMLException Error at file \"" + bad + "\", line ";
  // The text is checked up to the line number and then for the message label, so the reader's own
  // wording for a mismatched tag is not fixed here.
  EXPECT_EQ(text.substr(0, prefix.size()), prefix);
  EXPECT_NE(text.find("\n  Message: "), std::string::npos) << text;
  EXPECT_EQ(boxes_.boxes()[0].type, MB_ICONERROR);

  // A file that cannot be opened is reported through the same kind of box, with 0 as the line
  // because no line was reached.
  EXPECT_FALSE(root.LoadFile(dir_.Win("missing.xml")));
  ASSERT_EQ(boxes_.boxes().size(), 2u);
  EXPECT_EQ(boxes_.boxes()[1].text,
            "XMLException Error at file \"" + dir_.Win("missing.xml") + "\", line 0\n  Message: cannot open file");

  // After two failed loads everything from good.xml is still in place, the file lists and entries
  // included. The old state may therefore be dropped only once the new file has been read without
  // error.
  EXPECT_EQ(root.GetName(), "2.5");
  EXPECT_NE(root.FindChild("General"), nullptr);
  EXPECT_EQ(root.scriptFiles.size(), 2u);
  EXPECT_NE(root.sourceGenerationList.FindEntry("GenericCM33"), nullptr);
  EXPECT_EQ(root.GetBasicDefaults().mtu, 185);
}

// The document's reset: a definition that then fails to load leaves nothing
// of the one before to generate from.
TEST_F(SettingsTest, ClearChildrenEmptiesTheCommonListsToo) {
  CMWispSettings root;
  ASSERT_TRUE(root.LoadFile(Write("good.xml", kSmallDefinition)));
  // On the root this call reaches beyond the children to the list of entries and both file maps,
  // which are held in members of their own.
  root.ClearChildren();
  EXPECT_TRUE(root.children.empty());
  EXPECT_TRUE(root.sourceGenerationList.entries.empty());
  EXPECT_TRUE(root.scriptFiles.empty());
  EXPECT_TRUE(root.copyFiles.empty());
}

// Categories nested inside General; with the three levels around them.
std::string NestedCategories(int levels) {
  std::string xml = "<Settings><Configurations><Category name=\"General\">";
  // All tags are opened before the first is closed, so the categories lie inside each other and do
  // not become siblings.
  for (int i = 0; i < levels; ++i) xml += "<Category name=\"c\">";
  for (int i = 0; i < levels; ++i) xml += "</Category>";
  return xml + "</Category></Configurations></Settings>";
}

TEST_F(SettingsTest, NestingIsLoadedToTheReadersLimitAndRefusedBeyond) {
  CMWispSettings root;
  // Settings, Configurations and General take up levels 1 to 3, so 253 further categories end
  // exactly on level 256, the deepest one accepted.
  ASSERT_TRUE(root.LoadFile(Write("limit.xml", NestedCategories(256 - 3))));
  const CTARNVelmElement* element = root.FindChild("General");
  int depth = 0;
  // Each step goes one c down and adds one, so the depth counts the inner categories without
  // General. The test for null covers a missing General, which then shows as a depth of 0.
  for (; element && element->FindChild("c"); element = element->FindChild("c")) ++depth;
  EXPECT_EQ(depth, 253);

  std::string deep = Write("deep.xml", NestedCategories(22000));
  // With the three outer levels this makes 22003, far over the limit. The load has to fail with a
  // message, and since the XML is written without line breaks the line reported is 1.
  EXPECT_FALSE(root.LoadFile(deep));
  ASSERT_EQ(boxes_.boxes().size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text,
            "XMLException Error at file \"" + deep + "\", line 1\n  Message: elements nested deeper than 256 levels");
  EXPECT_NE(root.FindChild("General"), nullptr) << "the previous tree stays";
}

TEST_F(SettingsTest, ReloadReplacesTheTree) {
  CMWispSettings root;
  ASSERT_TRUE(root.LoadFile(Write("first.xml", kSmallDefinition)));
  ASSERT_TRUE(root.LoadFile(Write("second.xml",
                                  "<Settings><Identity fileversion=\"3\"/><Configurations>"
                                  "<Category name=\"Versions\"/></Configurations><SourceGeneration/>"
                                  "<SourceGenerationList><SourceGeneration name=\"Generic\" core=\"CM4\"/>"
                                  "</SourceGenerationList></Settings>")));
  // Nothing of the first file may shine through: General, the script files and the CM33 entry are
  // gone, although the second file only leaves them out or has an empty SourceGeneration.
  EXPECT_EQ(root.GetName(), "3");
  EXPECT_EQ(root.FindChild("General"), nullptr);
  ASSERT_NE(root.GetVersionList(), nullptr);
  // A Versions category without versions still gives a list, an empty one; null is the answer only
  // when there is no such list at all.
  EXPECT_TRUE(root.GetVersionList()->versions.empty());
  EXPECT_TRUE(root.scriptFiles.empty());
  EXPECT_EQ(root.sourceGenerationList.FindEntry("GenericCM33"), nullptr);
  EXPECT_NE(root.sourceGenerationList.FindEntry("GenericCM4"), nullptr);
}

}  // namespace
