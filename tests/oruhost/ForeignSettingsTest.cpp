// What the host says of a newer plug-in's settings after a save.
#include "oruhost/host/ForeignSettings.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/property_tree/xml_parser.hpp>

#include "TempDir.h"

namespace {

namespace pt = boost::property_tree;
using testing::ElementsAreArray;

// Returns the Middle-Wisp node itself, so its attributes lie directly under <xmlattr>. Trimming
// keeps layout whitespace from counting as element text, and get_child throws if the root has
// another name.
pt::ptree Section(const std::string& xml) {
  std::istringstream in(xml);
  pt::ptree tree;
  pt::read_xml(in, tree, pt::xml_parser::trim_whitespace);
  return tree.get_child("Middle-Wisp");
}

// Shared by the first three cases, which differ only in what is written back. An attribute on an
// unknown key and an empty element are included because each must be named in its own right, as
// General/Basic/CFG_WISP_PHY@unit and General/Advanced.
const char kNewer[] =
    "<Middle-Wisp name=\"Wisp\" pluginversion=\"300\" mode=\"fast\"><General><CFG_WISP_USE>true</CFG_WISP_USE>"
    "<CFG_WISP_NEW>7</CFG_WISP_NEW><Basic><CFG_WISP_MTU>185</CFG_WISP_MTU><CFG_WISP_PHY unit=\"M\">2</CFG_WISP_PHY>"
    "</Basic><Advanced/></General></Middle-Wisp>";

// 300 is the pluginversion of the section read, 101 that of the section written.
const char kOrigin[] = "Middle-Wisp came from plug-in version 300; this one (101) ";

// One section before and after a save, with the exact notes in order; an empty list means the host
// must stay silent.
struct NoteCase {
  const char* name;
  const char* read;
  const char* written;
  std::vector<std::string> notes;
};

// The plug-in of these cases knows the keys of the Basic options only.
TEST(ForeignSettings, NamesWhatTheSaveKeptOrLeftOutOfANewerSection) {
  // In the third case mode goes from fast to slow, so it was neither kept as it was nor left out
  // and appears in no note. The last three cases drop X without a note, because the version read
  // is equal, lower or absent: only a higher one, such as 300 against 101, counts as newer.
  const std::vector<NoteCase> cases = {
      {"all kept, one value of its own",
       kNewer,
       "<Middle-Wisp name=\"Wisp\" pluginversion=\"101\" mode=\"fast\"><General><CFG_WISP_USE>true</CFG_WISP_USE>"
       "<CFG_WISP_NEW>7</CFG_WISP_NEW><Basic><CFG_WISP_MTU>200</CFG_WISP_MTU><CFG_WISP_PHY unit=\"M\">2</CFG_WISP_PHY>"
       "</Basic><Advanced/></General></Middle-Wisp>",
       {std::string(kOrigin) +
        "kept what it does not know as it was: @mode, General/CFG_WISP_NEW, General/Basic/CFG_WISP_PHY@unit, "
        "General/Basic/CFG_WISP_PHY, General/Advanced"}},
      {"all left out",
       kNewer,
       "<Middle-Wisp name=\"Wisp\" pluginversion=\"101\"><General><CFG_WISP_USE>true</CFG_WISP_USE>"
       "<Basic><CFG_WISP_MTU>185</CFG_WISP_MTU></Basic></General></Middle-Wisp>",
       {std::string(kOrigin) +
        "left out what it does not know: @mode, General/CFG_WISP_NEW, General/Basic/CFG_WISP_PHY@unit, "
        "General/Basic/CFG_WISP_PHY, General/Advanced"}},
      {"some of each, a changed one neither",
       kNewer,
       "<Middle-Wisp name=\"Wisp\" pluginversion=\"101\" mode=\"slow\"><General><CFG_WISP_USE>true</CFG_WISP_USE>"
       "<CFG_WISP_NEW>7</CFG_WISP_NEW><Basic><CFG_WISP_MTU>185</CFG_WISP_MTU></Basic></General></Middle-Wisp>",
       {std::string(kOrigin) + "kept what it does not know as it was: General/CFG_WISP_NEW",
        std::string(kOrigin) +
            "left out what it does not know: General/Basic/CFG_WISP_PHY@unit, General/Basic/CFG_WISP_PHY, "
            "General/Advanced"}},
      {"same version",
       "<Middle-Wisp pluginversion=\"101\"><General><X>1</X></General></Middle-Wisp>",
       "<Middle-Wisp pluginversion=\"101\"><General/></Middle-Wisp>",
       {}},
      {"older version",
       "<Middle-Wisp pluginversion=\"100\"><General><X>1</X></General></Middle-Wisp>",
       "<Middle-Wisp pluginversion=\"101\"><General/></Middle-Wisp>",
       {}},
      {"no version read",
       "<Middle-Wisp><General><X>1</X></General></Middle-Wisp>",
       "<Middle-Wisp pluginversion=\"101\"><General/></Middle-Wisp>",
       {}},
  };
  // The callback answers yes for these two keys only, so an unchanged CFG_WISP_MTU of 185 stays
  // out of the notes while an unchanged CFG_WISP_NEW is listed.
  const std::set<std::string> known = {"CFG_WISP_USE", "CFG_WISP_MTU"};
  for (const NoteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared inside the loop, so the keys asked for in one case cannot count in the next.
    std::vector<std::string> asked;
    const KnowsKey knows = [&](const std::string& key) {
      asked.push_back(key);
      return known.count(key) > 0;
    };
    EXPECT_THAT(ForeignSettingsNotes(Section(c.read), Section(c.written), knows), ElementsAreArray(c.notes));
    // Only the first case writes 200 where 185 was read. The changed value already shows that the
    // plug-in handles the key, so the callback must not be asked about it.
    if (std::string(c.written).find("<CFG_WISP_MTU>200<") != std::string::npos) {
      EXPECT_EQ(std::count(asked.begin(), asked.end(), "CFG_WISP_MTU"), 0) << "a value of its own is a key it knows";
    }
  }
}

// A declaration, a comment and a sibling element before the section must not hide it. A file
// without the section, one with an unclosed root and one that was never written must each give an
// empty tree instead of an exception.
TEST(ForeignSettings, ReadsTheSectionOfASavedFile) {
  TempDir dir;
  const std::string path = dir.Write("p.3cf",
                                     "<?xml version=\"1.0\"?>\n<!-- x --><OruProject><Target/>"
                                     "<Middle-Wisp pluginversion=\"101\"><General/></Middle-Wisp>"
                                     "</OruProject>\n");
  EXPECT_EQ(ReadPluginSection(path).get<std::string>("<xmlattr>.pluginversion"), "101");
  EXPECT_TRUE(ReadPluginSection(dir.Write("none.3cf", "<OruProject/>")).empty());
  EXPECT_TRUE(ReadPluginSection(dir.Write("broken.3cf", "<OruProject>")).empty());
  EXPECT_TRUE(ReadPluginSection(dir.Native("missing.3cf")).empty());
}

}  // namespace
