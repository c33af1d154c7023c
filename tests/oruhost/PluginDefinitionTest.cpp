// What the host reads of the definition markup: the compilers and the
// parameters with their controls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempDir.h"
#include "oruhost/host/HostError.h"
#include "oruhost/host/PluginDefinition.h"

namespace {

using testing::ElementsAre;

// A macro counts only as the whole first component, in its exact case, followed by a backslash or
// the end of the path. So "$(ORU_CFG)" alone becomes "C:\c", while a forward slash, a letter
// straight after it or a component before it leaves the text as it was. An empty root leaves
// $(ORU_ROOT) standing rather than giving a path that starts with a backslash.
TEST(PluginDefinition, MacrosAsTheFirstComponentGiveWayToTheStartPaths) {
  const struct {
    const char* path;
    const char* root;
    const char* expanded;
  } cases[] = {
      {"$(ORU_ROOT)\\x.xml", "C:\\r", "C:\\r\\x.xml"},
      {"$(ORU_CFG)\\x.xml", "C:\\r", "C:\\c\\x.xml"},
      {"$(ORU_CFG_BRV)\\a\\b.xml", "C:\\r", "C:\\c\\Brevo\\a\\b.xml"},
      {"$(ORU_CFG_AMP)\\a", "C:\\r", "C:\\c\\Amplo\\a"},
      {"$(ORU_CFG)", "C:\\r", "C:\\c"},
      {"$(oru_cfg)\\a", "C:\\r", "$(oru_cfg)\\a"},
      {"$(ORU_CFG)x.xml", "C:\\r", "$(ORU_CFG)x.xml"},
      {"$(ORU_CFG)/x.xml", "C:\\r", "$(ORU_CFG)/x.xml"},
      {"a\\$(ORU_CFG)\\x.xml", "C:\\r", "a\\$(ORU_CFG)\\x.xml"},
      {"$(ORU_ROOT)\\x", "", "$(ORU_ROOT)\\x"},
  };
  // The configuration directory is the same for every row, so a result under C:\c can only come
  // from a configuration macro and one under C:\r only from the root.
  for (const auto& c : cases) EXPECT_EQ(ExpandMacros(c.path, c.root, "C:\\c"), c.expanded) << c.path;
}

TEST(PluginDefinition, CompilersOfBothListsAndParametersWithTheirControls) {
  const PluginDefinition definition = ParseDefinitionMarkup(R"(<?xml version="1.0"?>
<Settings>
  <Configurations>
    <Category name="General">
      <parameter symbol="CFG_A"><checkbox name="IDC_A"/></parameter>
      <SubCategory name="Basic">
        <Parameter symbol="CFG_B">
          <SPINBOX name="IDC_B" lower="2" upper="x"><Accel sec="0" inc="1"/><accel sec="2" inc="5"/></SPINBOX>
        </Parameter>
      </SubCategory>
    </Category>
    <Category name="Versions"><Category name="1"><Parameter symbol="CFG_HDR">h.h</Parameter></Category></Category>
  </Configurations>
  <SourceGeneration>
    <CopyFiles><Compiler name="zed"><file>a</file></Compiler><file>b</file></CopyFiles>
  </SourceGeneration>
  <SourceGenerationList>
    <SourceGeneration name="Generic" core="X">
      <ScriptFiles><Compiler name="gcc"/></ScriptFiles>
      <CopyFiles><Compiler name="zed"/><compiler name="lower"/></CopyFiles>
      <Other><Compiler name="other"/></Other>
    </SourceGeneration>
  </SourceGenerationList>
</Settings>)");
  // "zed" is named under both SourceGeneration elements and listed once. It also stands first in
  // the markup but second here, so the list does not follow the markup's order. The lower-case
  // compiler element and the one under Other do not count.
  EXPECT_THAT(definition.compilers, ElementsAre("gcc", "zed"));
  // Parameters are found at any depth of categories, in the order of the markup, and under either
  // spelling, parameter or Parameter.
  EXPECT_THAT(definition.ParameterNames(), ElementsAre("CFG_A", "CFG_B", "CFG_HDR"));
  const DefinitionParameter* spin = definition.FindParameter("CFG_B");
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->control, DefinitionParameter::Control::kSpinBox);
  EXPECT_EQ(spin->lower, 2);
  EXPECT_EQ(spin->upper, 0);  // not a number
  // Each pair is sec, then inc; Accel and accel are both taken.
  EXPECT_THAT(spin->accels, ElementsAre(std::make_pair(0u, 1u), std::make_pair(2u, 5u)));
  EXPECT_EQ(definition.FindParameter("CFG_A")->control, DefinitionParameter::Control::kCheckBox);
  // Its element holds only the text h.h and no control element.
  EXPECT_EQ(definition.FindParameter("CFG_HDR")->control, DefinitionParameter::Control::kNone);
  // Symbols are matched in exact case, unlike the element names of parameters and controls.
  EXPECT_EQ(definition.FindParameter("cfg_a"), nullptr);
}

// Three ways to fail give the same error type: no file, XML that does not parse, and sound XML
// without a VelmFile element. The good pair at the end uses the same root and configuration
// arguments, so these cannot be what the others fail on.
TEST(PluginDefinition, AFileThatCannotBeReadIsTheHostsError) {
  TempDir dir;
  EXPECT_THROW(ReadPluginDefinition(dir.Native("none.xml"), "C:\\r", "C:\\c"), HostError);
  EXPECT_THROW(ReadPluginDefinition(dir.Write("bad.xml", "<a>"), "C:\\r", "C:\\c"), HostError);
  EXPECT_THROW(ReadPluginDefinition(dir.Write("novelm.xml", "<a><DllFile>x</DllFile></a>"), "C:\\r", "C:\\c"),
               HostError);
  // The definition only names its markup: VelmFile holds the path in Windows form, hence the
  // conversion, and the compilers come from this second file.
  const std::string markup = dir.Write("m.xml",
                                       "<Settings><SourceGeneration><CopyFiles><Compiler name=\"k\"/>"
                                       "</CopyFiles></SourceGeneration></Settings>");
  const std::string file = dir.Write("def.xml", "<P><VelmFile>" + NativePathToWin(markup) + "</VelmFile></P>");
  EXPECT_THAT(ReadPluginDefinition(file, "C:\\r", "C:\\c").compilers, ElementsAre("k"));
}

}  // namespace
