#include "support/TARNpPluginFile.h"

#include <gtest/gtest.h>

#include "FakePluginServices.h"
#include "TempDir.h"

namespace {

class PluginFile : public ::testing::Test {
protected:
  FakePluginServices services;
  TempDir dir;
  CTARNpPluginFile file;
  std::string message;
};

TEST_F(PluginFile, ReadsTheRecognisedChildrenWithMacrosExpanded) {
  services.configPath = "C:\\cfg";
  services.rootPath = "C:\\root";
  dir.Write("def.xml",
            "<?xml version=\"1.0\"?>\n<!-- any root name -->\n<Anything class=\"CWisp\">\n"
            "  <DllFile>$(ORU_ROOT)\\Wisp.dll</DllFile>\n"
            "  <VelmFile>$(ORU_CFG_BRV)\\Wisp\\def.xml</VelmFile>\n"
            "  <CompilerDir>C:\\compilers</CompilerDir>\n"
            "  <KernelPlugin>Kernel.dll</KernelPlugin>\n"
            "  <StyleSheet>first.xsl</StyleSheet>\n"
            "  <StyleSheet>$(ORU_CFG)\\second.xsl</StyleSheet>\n"
            "  <dllfile>ignored</dllfile>\n"
            "  <Nested><VelmFile>ignored</VelmFile></Nested>\n"
            "</Anything>\n");
  ASSERT_TRUE(file.Load(dir.Win("def.xml").c_str(), message));
  EXPECT_EQ(dir.Win("def.xml"), file.path);
  EXPECT_EQ("CWisp", file.className);
  EXPECT_EQ("C:\\root\\Wisp.dll", file.dllFile);
  EXPECT_EQ("C:\\cfg\\Brevo\\Wisp\\def.xml", file.velmFile);
  EXPECT_EQ("C:\\compilers", file.compilerDir);
  EXPECT_EQ("Kernel.dll", file.kernelPlugin);
  EXPECT_EQ("C:\\cfg\\second.xsl", file.styleSheet);
  EXPECT_EQ("", message);
}

TEST_F(PluginFile, EmptyElementGivesAnEmptyValue) {
  dir.Write("def.xml", "<Root><VelmFile/><StyleSheet>s.xsl</StyleSheet></Root>");
  file.velmFile = "before";
  ASSERT_TRUE(file.Load(dir.Win("def.xml").c_str(), message));
  EXPECT_EQ("", file.velmFile);
  EXPECT_EQ("s.xsl", file.styleSheet);
}

TEST_F(PluginFile, MissingFileNamesTheExpandedPathAtLineZero) {
  services.configPath = dir.Win("cfg");
  file.velmFile = "kept";
  ASSERT_FALSE(file.Load("$(ORU_CFG)\\missing.xml", message));
  std::string expanded = dir.Win("cfg") + "\\missing.xml";
  EXPECT_EQ(expanded, file.path);
  EXPECT_EQ("XMLException Error at file \"" + expanded + "\", line 0, column 0\n   Message: Failed to open file",
            message);
  EXPECT_EQ("kept", file.velmFile);
}

TEST_F(PluginFile, MalformedFileGivesTinyXmlLocationAndDescription) {
  dir.Write("bad.xml", "<Root>\n  <VelmFile>x</Velm>\n</Root>\n");
  file.styleSheet = "kept";
  ASSERT_FALSE(file.Load(dir.Win("bad.xml").c_str(), message));
  EXPECT_EQ(0u, message.find("XMLException Error at file \"" + dir.Win("bad.xml") + "\", line 2, column "));
  EXPECT_NE(std::string::npos, message.find("\n   Message: Error reading end tag."));
  EXPECT_EQ("kept", file.styleSheet);
}

}  // namespace
