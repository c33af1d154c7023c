// Versions, file lists and the source-generation entries.
#include <gtest/gtest.h>

#include "FakePluginServices.h"
#include "TempDir.h"
#include "VelmFixtures.h"
#include "velm/FileLists.h"
#include "velm/TARNVelmSourceGenList.h"
#include "velm/TARNVelmVersionList.h"

namespace {

using namespace VELM;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Copies the pairs as the map yields them, so a single comparison shows both the grouping by
// compiler name and the order inside a group.
Entries Flatten(const CompilerFileMap& files) { return Entries(files.begin(), files.end()); }

struct VersionNumberCase {
  const char* name;
  uint32_t number;
};

class VersionNumber : public testing::TestWithParam<VersionNumberCase> {};

TEST_P(VersionNumber, ReadsHexOrLeadingDecimal) {
  const VersionNumberCase& c = GetParam();
  CTARNVelmVersion version;
  // The number is worked out from the name alone, so nothing needs to be loaded.
  version.name = c.name;
  EXPECT_EQ(version.GetVersionNumber(), c.number) << "'" << c.name << "'";
}

// The prefix 0x in lower case selects hexadecimal, so 0x1A is 16 + 10 = 26. 0X10 is read as
// decimal and stops at the X, which leaves 0. Decimal reading skips a leading blank and ends at
// the first other character, so 12abc gives 12. A name without a number gives 0, which cannot be
// told from a real zero.
INSTANTIATE_TEST_SUITE_P(Cases, VersionNumber,
                         testing::Values(VersionNumberCase{"0x10", 16}, VersionNumberCase{"0x1A", 26},
                                         VersionNumberCase{"0X10", 0}, VersionNumberCase{"0x", 0},
                                         VersionNumberCase{"0xZZ", 0}, VersionNumberCase{"105", 105},
                                         VersionNumberCase{" 120", 120}, VersionNumberCase{"12abc", 12},
                                         VersionNumberCase{"", 0}, VersionNumberCase{"v1", 0}));

TEST(VersionList, LoadsVersionsInOrderFirstNameWins) {
  auto list = LoadXml<CTARNVelmVersionList>(
      "<Category name=\"Versions\">"
      "  <Category name=\"110\"><Install><file>a</file><file>b</file></Install>"
      "    <Install><file>c</file><Compiler name=\"X\"><file>x</file></Compiler><file>d</file></Install>"
      "    <CopyFiles><file>copy</file></CopyFiles><ScriptFiles><file>gen\\s.lua</file></ScriptFiles>"
      "    <Semaphore CFG_SEMID=\"ID_V_SEM\"><CFG_MAXSEM>1</CFG_MAXSEM></Semaphore><Semaphore/>"
      "    <Parameter symbol=\"CFG_WISP_VERHDR\">$(ORU_ROOT)\\v.h</Parameter>"
      "  </Category>"
      "  <Category name=\"120\"/>"
      "  <Category name=\"110\"><Install><file>other</file></Install></Category>"
      "  <SubCategory name=\"130\"/>"
      "</Category>");
  EXPECT_EQ(list->GetName(), "Versions");
  // The second 110 meets a name already taken, and 130 is a SubCategory, which makes no version.
  ASSERT_EQ(list->versions.size(), 2u);
  EXPECT_EQ(list->children.size(), 2u);
  const CTARNVelmVersion& first = *list->versions[0];
  EXPECT_EQ(first.GetName(), "110");
  EXPECT_EQ(list->versions[1]->GetName(), "120");
  // The versions are the same objects as the children, kept a second time in document order. Both
  // containers must be emptied together, or one would be left with dangling pointers.
  EXPECT_EQ(list->FindChild("110"), list->versions[0]);
  EXPECT_EQ(first.parent, list.get());

  // Both Install sections run into one list in document order. The file x sits inside a Compiler
  // element and is left out, because this list has no place for a compiler name.
  EXPECT_EQ(first.installFiles, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(first.copyFiles, std::vector<std::string>{"copy"});
  EXPECT_EQ(first.scriptFiles, std::vector<std::string>{"gen\\s.lua"});
  ASSERT_EQ(first.semaphores.size(), 2u);
  EXPECT_EQ(first.semaphores[0].id, "ID_V_SEM");
  EXPECT_EQ(first.semaphores[0].maxCount, 1u);
  // A Semaphore without attributes is still added and takes ID_SEM as its id.
  EXPECT_EQ(first.semaphores[1].id, "ID_SEM");
  CTARNVelmElement* header = first.FindChild("CFG_WISP_VERHDR");
  ASSERT_NE(header, nullptr);
  // Loading keeps the macro as written; it is not replaced by a path at this point.
  EXPECT_EQ(header->value, "$(ORU_ROOT)\\v.h");

  // This destroys the versions, so the references and pointers taken above must not be used
  // afterwards.
  list->ClearChildren();
  EXPECT_TRUE(list->versions.empty());
  EXPECT_TRUE(list->children.empty());
}

TEST(Version, IsInstalledWhenEveryExpandedFileExists) {
  TempDir dir;
  dir.Write("root/middleware/wisp/include/wisp.h", "");
  dir.Write("root/middleware/wisp/include/wisp_version.h", "");
  FakePluginServices services;
  services.rootPath = dir.Win("root");

  auto installed = LoadXml<CTARNVelmVersion>(
      "<Category name=\"120\"><Install><file>$(ORU_ROOT)\\middleware\\wisp\\include\\wisp.h</file>"
      "<file>$(ORU_ROOT)\\middleware\\wisp\\include</file></Install></Category>");
  // The second entry names a directory, which counts as existing just like a file.
  EXPECT_TRUE(installed->IsInstalled());

  auto missing = LoadXml<CTARNVelmVersion>(
      "<Category name=\"120\"><Install><file>$(ORU_ROOT)\\middleware\\wisp\\include\\wisp.h</file>"
      "<file>$(ORU_ROOT)\\middleware\\wisp\\include\\absent.h</file></Install></Category>");
  EXPECT_FALSE(missing->IsInstalled());

  auto empty = LoadXml<CTARNVelmVersion>("<Category name=\"120\"><Install/></Category>");
  // A version that lists no files counts as not installed, although a plain check of every file in
  // an empty list would come out true.
  EXPECT_FALSE(empty->IsInstalled());

  auto emptyName = LoadXml<CTARNVelmVersion>("<Category name=\"120\"><Install><file/></Install></Category>");
  // An empty file element does put an entry in the list, but an empty name never exists on disk.
  EXPECT_FALSE(emptyName->IsInstalled());

  // Unexpanded, the macro names no file.
  services.rootPath.clear();
  // The same element answered true before. The root path is looked up and the files are tested
  // again on each call, so the answer follows a change of the root.
  EXPECT_FALSE(installed->IsInstalled());
}

TEST(CompilerFileMap, KeepsDocumentOrderWithinACompiler) {
  boost::property_tree::ptree tree = ReadXml(
      "<ScriptFiles><file>a</file><Compiler name=\"X\"><file>b</file><file>b2</file></Compiler>"
      "<file>c</file><Compiler><file>d</file></Compiler><Compiler name=\"A\"><file>e</file></Compiler>"
      "<Compiler name=\"X\"><file>f</file></Compiler><Other>g</Other></ScriptFiles>");
  CompilerFileMap files;
  ReadCompilerFileMap(tree.front(), files);
  // Files outside a Compiler element and those in one without a name share the empty key, giving
  // a, c and d. The two X groups join as b, b2 and f, and A sorts ahead of X.
  EXPECT_EQ(Flatten(files),
            (Entries{{"", "a"}, {"", "c"}, {"", "d"}, {"A", "e"}, {"X", "b"}, {"X", "b2"}, {"X", "f"}}));

  boost::property_tree::ptree empty = ReadXml("<CopyFiles/>");
  ReadCompilerFileMap(empty.front(), files);
  // Reading adds to the map and does not clear it: an empty element leaves the seven entries in
  // place. A caller that reuses a map has to empty it first.
  EXPECT_EQ(files.size(), 7u);
}

TEST(SourceGenList, KeysByNameAndCoreFirstWins) {
  CTARNVelmCategory root;
  boost::property_tree::ptree tree = ReadXml(
      "<SourceGenerationList>"
      "  <SourceGeneration name=\"Generic\" core=\"\"><ScriptFiles><file>gen\\wisp_config.h.lua</file>"
      "    </ScriptFiles></SourceGeneration>"
      "  <SourceGeneration name=\"Gen\" core=\"eric1\"><CopyFiles><file>first</file></CopyFiles></SourceGeneration>"
      "  <SourceGeneration name=\"Generic\" core=\"1\"><CopyFiles><file>second</file></CopyFiles></SourceGeneration>"
      "  <SourceGeneration name=\"Generic\" core=\"CM33\"><ScriptFiles><file>gen\\wisp_core.c.lua</file>"
      "    </ScriptFiles><CopyFiles><Compiler name=\"e2studio\"><file>fpu.a</file></Compiler><file>any.a</file>"
      "    </CopyFiles><Parameter symbol=\"P\"/></SourceGeneration>"
      "  <SourceGeneration name=\"Generic\" core=\"CM33\"/>"
      "  <Generation name=\"Ignored\"/>"
      "</SourceGenerationList>");
  CTARNVelmSourceGenList list;
  list.LoadList(tree.front(), &root);
  EXPECT_EQ(list.parent, &root);
  // Five SourceGeneration elements yield three keys: Generic, Generic1 and GenericCM33. The
  // entries are kept apart from the children, which stay empty.
  EXPECT_EQ(list.entries.size(), 3u);
  EXPECT_EQ(list.GetName(), "");
  EXPECT_TRUE(list.children.empty());

  CTARNVelmSourceGen* generic = list.FindEntry("Generic");
  ASSERT_NE(generic, nullptr);
  EXPECT_EQ(Flatten(generic->scriptFiles), (Entries{{"", "gen\\wisp_config.h.lua"}}));

  // The key is name and core joined without a separator, so Gen with eric1 and Generic with 1 both
  // become Generic1. The earlier element wins and the later one, with the file second, is dropped.
  CTARNVelmSourceGen* shared = list.FindEntry("Generic1");
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->GetName(), "Gen");
  EXPECT_EQ(shared->core, "eric1");
  EXPECT_EQ(Flatten(shared->copyFiles), (Entries{{"", "first"}}));

  CTARNVelmSourceGen* core = list.FindEntry("GenericCM33");
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(core->GetKey(), "GenericCM33");
  EXPECT_EQ(core->parent, &list);
  EXPECT_EQ(Flatten(core->scriptFiles), (Entries{{"", "gen\\wisp_core.c.lua"}}));
  EXPECT_EQ(Flatten(core->copyFiles), (Entries{{"", "any.a"}, {"e2studio", "fpu.a"}}));
  // An entry takes in only its file lists; the parameter written inside it does not become a
  // child.
  EXPECT_TRUE(core->children.empty());

  EXPECT_EQ(list.FindEntry("genericcm33"), nullptr);
  EXPECT_EQ(list.FindEntry("Ignored"), nullptr);

  list.ClearChildren();
  EXPECT_TRUE(list.entries.empty());
}

TEST(SourceGen, WithoutCoreTheKeyIsTheName) {
  auto entry = LoadXml<CTARNVelmSourceGen>("<SourceGeneration name=\"Generic\"/>");
  EXPECT_EQ(entry->core, "");
  EXPECT_EQ(entry->GetKey(), "Generic");

  entry = LoadXml<CTARNVelmSourceGen>(
      "<SourceGeneration name=\"Generic\" core=\"CM4\"><ScriptFiles><file>s</file></ScriptFiles></SourceGeneration>");
  // Clearing an entry removes its core along with its files but keeps the name, so what was filed
  // as GenericCM4 no longer carries the core its key was built from.
  entry->ClearChildren();
  EXPECT_EQ(entry->GetName(), "Generic");
  EXPECT_EQ(entry->core, "");
  EXPECT_TRUE(entry->scriptFiles.empty());
}

}  // namespace
