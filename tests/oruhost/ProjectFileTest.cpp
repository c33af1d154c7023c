// The host's sections of the project file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include <boost/property_tree/xml_parser.hpp>

#include "KernelFixtures.h"
#include "NotRegularFiles.h"
#include "TempDir.h"
#include "oruhost/host/HostError.h"
#include "oruhost/host/ProjectFile.h"
#include "oruhost/host/ProjectFileXml.h"
#include "xmltexts.h"

namespace {

using namespace Kernel::Brevo;
using testing::HasSubstr;

// One description of each kind, every field away from its default.
HostState FullState() {
  HostState state;
  state.target.cpuId = 6;
  state.target.fpu = FpuState::kNotAnswered;
  // The two cores differ in every field, and one directory holds a space, so mixed-up fields or a
  // cut value would show in the round trip.
  state.target.cores = {{0, "CM4", "core0"}, {1, "CM33", "core 1"}};

  CTARNTask task = MakeTask("ID_BLE_CTL_TSK", 4);
  task.hostFlag1 = false;
  task.externalUse = true;
  // The three names differ on purpose. In the file the name attribute holds this one and the name
  // element holds the entry function, so a swap cannot go unnoticed.
  task.name = "BLE control";
  task.objName = "ble_ctl";
  task.entry = "wisp_ctl_task";
  task.extendedInfo = "0";
  // The file has one attribute number for both parts: 1 and 4 together are the 5 that the
  // element-form test expects.
  task.attrBit0 = 1;
  task.attrBits12 = 4;
  task.userAttribute = 3;
  task.stackSize = 1024;
  task.sharedStackId = "ID_SSTK";  // kept although the shared stack is not used
  task.usePriv = true;
  task.privSection = "PRIVSEC_BLE";
  state.kernel.Add(HostCopy(task));

  // Names the same shared stack as the first task but uses it, so both settings of useSharedStack
  // are written with an id beside them.
  CTARNTask shared = MakeTask("ID_BLE_SM_TSK", 4);
  shared.useSharedStack = true;
  shared.sharedStackId = "ID_SSTK";
  state.kernel.Add(HostCopy(shared, 1));

  CTARNSemaphore semaphore;
  semaphore.id = "ID_BLE_HCI_SEM";
  semaphore.hostFlag2 = false;
  // The two counts differ, as do the mailbox's two extra values below, so that a reader or writer
  // that exchanged them would fail.
  semaphore.initialCount = 1;
  semaphore.maxCount = 4;
  semaphore.attribute = 1;
  state.kernel.Add(HostCopy(semaphore));

  CTARNEventFlag flag;
  flag.id = "ID_BLE_FLG";
  flag.attribute = 5;
  flag.initialPattern = 31;
  state.kernel.Add(HostCopy(flag));

  CTARNMailbox mailbox;
  mailbox.id = "ID_BLE_MBX";
  mailbox.attribute = 2;
  mailbox.extra1 = 11;
  mailbox.extra2 = 12;
  state.kernel.Add(HostCopy(mailbox));

  // 600 is the block size and 8 the block count, as the element-form test reads them back.
  CTARNFixedMemPool pool = MakePool("ID_BLE_EVT_MPF", 600, 8);
  pool.attribute = 1;
  pool.extraValue = 9;
  pool.direct = false;
  pool.extraText = "extra";
  pool.exp = "BLE_EVT_SECTION";
  state.kernel.Add(HostCopy(pool));

  CTARNCyclicHandler cyclic;
  cyclic.id = "ID_BLE_TICK_CYC";
  cyclic.attribute = 2;
  cyclic.userAttribute = 7;
  cyclic.extendedInfo = "tick";
  cyclic.handler = "wisp_tick";
  cyclic.cycleTime = 100;
  cyclic.phase = 5;
  state.kernel.Add(HostCopy(cyclic));
  // Seven objects in all, two of them tasks. WritingReplacesTheFileWhole counts on that number,
  // and KernelObjectsAreWrittenInTheElementForm on the BLE control task being the first one, so an
  // object added here may need changes there.
  return state;
}

// Taking an rvalue lets a test pass FullState() directly; inside, the named parameter is an lvalue
// that WriteProjectPart can take.
void WriteProjectFile(HostState&& state, const std::string& path) {
  // Writing has two steps: WriteProjectPart throws HostError when it cannot write at the path, and
  // the save has succeeded only once Commit returns true.
  EXPECT_TRUE(WriteProjectPart(state, path)->Commit()) << path;
}

TEST(ProjectFile, RoundTripKeepsTargetAndEveryKernelField) {
  TempDir dir;
  HostState written = FullState();
  EXPECT_TRUE(WriteProjectPart(written, dir.Native("p.3cf"))->Commit());
  // The target passed in is a default one, so the values checked below must have come from the
  // file.
  const HostState read = ReadProjectFile(dir.Native("p.3cf"), Target());

  EXPECT_EQ(read.target.cpuId, 6);
  EXPECT_EQ(read.target.fpu, FpuState::kNotAnswered);
  ASSERT_EQ(read.target.cores.size(), 2u);
  EXPECT_EQ(read.target.cores[1].id, 1);
  EXPECT_EQ(read.target.cores[1].name, "CM33");
  EXPECT_EQ(read.target.cores[1].directory, "core 1");

  // Stops the test on a difference, since the loop uses one index for both lists. Comparing by
  // position also makes the order of the objects part of what must be kept.
  ASSERT_EQ(read.kernel.All().size(), written.kernel.All().size());
  for (size_t i = 0; i < written.kernel.All().size(); ++i) {
    const KernelObject& before = *written.kernel.All()[i];
    const KernelObject& after = *read.kernel.All()[i];
    EXPECT_EQ(after.Kind(), before.Kind());
    EXPECT_EQ(after.Core(), before.Core());
    // Compares all the fields an object reports at once, so a new field that is reported but not
    // written or not read fails here without a check of its own.
    EXPECT_EQ(after.Fields(), before.Fields()) << before.Id();
  }
}

// The round trip would also pass if writer and reader shared the same wrong layout. Here the file
// is read by the property-tree library instead, which pins the element and attribute names
// themselves.
TEST(ProjectFile, KernelObjectsAreWrittenInTheElementForm) {
  TempDir dir;
  WriteProjectFile(FullState(), dir.Native("p.3cf"));
  boost::property_tree::ptree tree;
  boost::property_tree::read_xml(dir.Native("p.3cf"), tree);
  // get_child gives the first child of that name, here the first of the two tasks.
  const auto& task = tree.get_child("OruProject.KernelObjects.Task");
  EXPECT_EQ(task.get<std::string>("<xmlattr>.id"), "ID_BLE_CTL_TSK");
  EXPECT_EQ(task.get<std::string>("name"), "wisp_ctl_task");
  EXPECT_EQ(task.get<std::string>("priority"), "4");
  // The sum of the two attribute parts set in FullState: 1 + 4.
  EXPECT_EQ(task.get<std::string>("attribute"), "5");
  EXPECT_EQ(task.get<std::string>("<xmlattr>.name"), "BLE control");
  const auto& pool = tree.get_child("OruProject.KernelObjects.FixedMemPool");
  EXPECT_EQ(pool.get<std::string>("block.count"), "8");
  EXPECT_EQ(pool.get<std::string>("block.size"), "600");
  EXPECT_EQ(tree.get<std::string>("OruProject.Target.<xmlattr>.cpuid"), "6");
}

// The target given to ReadProjectFile is the fallback: with no Target element in the file it comes
// back unchanged, and the missing KernelObjects element means an empty list, not an error.
TEST(ProjectFile, AFileWithoutHostSectionsKeepsTheTarget) {
  TempDir dir;
  const std::string path = dir.Write("p.3cf",
                                     "<?xml version=\"1.0\"?>\n<OruProject><Middle-Wisp name=\"Wisp\">"
                                     "<General/></Middle-Wisp></OruProject>\n");
  Target target;
  // Emptied so that a core found in the result could only have been put there by the reader.
  target.cpuId = 3;
  target.cores.clear();
  const HostState state = ReadProjectFile(path, target);
  EXPECT_EQ(state.target.cpuId, 3);
  EXPECT_TRUE(state.target.cores.empty());
  EXPECT_TRUE(state.kernel.All().empty());
}

// A net_use child marks a task as belonging to something else. The reader leaves it out of the
// kernel list without complaint and goes on to the next element.
TEST(ProjectFile, ElementsClaimedElsewhereAreSkipped) {
  TempDir dir;
  const std::string path =
      dir.Write("p.3cf",
                "<OruProject><KernelObjects><Task id=\"ID_NET_TSK\"><net_use>1</net_use></Task>"
                "<Task id=\"ID_APP_TSK\"><priority>3</priority></Task></KernelObjects></OruProject>");
  const HostState state = ReadProjectFile(path, Target());
  // Must stop the test on a mismatch, because the checks below index the first object.
  ASSERT_EQ(state.kernel.All().size(), 1u);
  EXPECT_EQ(state.kernel.All()[0]->Id(), "ID_APP_TSK");
  EXPECT_EQ(FieldOf(*state.kernel.All()[0], "priority"), "3");
}

// A file's content and a piece of the message it must give; the wording before that piece, with
// the path, is checked once for all rows.
struct BadFileCase {
  const char* content;  // null: no file at all
  const char* message;
};

TEST(ProjectFile, FilesTheHostCannotReadSayWhy) {
  const BadFileCase cases[] = {
      {nullptr, "No such file or directory; check the path"},
      {"<OruProject><Target>", "it is not well-formed XML: "},
      {"not XML", "(line 1)"},
      {"<Project/>", "its root element is not OruProject; is it a project file?"},
      {"<OruProject><Target cpuid=\"six\"/></OruProject>", "Target cpuid 'six' is not a decimal number"},
      {"<OruProject><Target fpu=\"yes\"/></OruProject>", "Target fpu 'yes' is not 0, 1 or none"},
      {"<OruProject><Target><Core id=\"a\"/></Target></OruProject>", "Core id 'a'"},
      {"<OruProject><KernelObjects><Thread/></KernelObjects></OruProject>", "unknown kernel object 'Thread'"},
      {"<OruProject><KernelObjects><Task core=\"70000\"/></KernelObjects></OruProject>", "core '70000'"},
      {"<OruProject>&#0;</OruProject>", "a character reference to U+0000"},
      {"<OruProject><Other a=\"&#x;\"/></OruProject>", "a character reference to U+0000"},
      {"<OruProject>&bogus;</OruProject>", "it is not well-formed XML: bad entity '&bogus;' (line 1)"},
      {"<OruProject>\n</Other>", "it is not well-formed XML: end tag </Other> does not close <OruProject> (line 2)"},
      {"<OruProject><Target cpuid=\"1\" cpuid=\"2\"/></OruProject>",
       "it is not well-formed XML: attribute cpuid given twice (line 1)"},
      {"<OruProject><Other a=\"<\"/></OruProject>",
       "it is not well-formed XML: '<' in the value of attribute a (line 1)"},
      {"<OruProject/>\n junk", "it is not well-formed XML: expected < (line 2)"},
      {"<OruProject><Target></OruProject>", "it is not well-formed XML: "},
  };
  for (const BadFileCase& c : cases) {
    TempDir dir;
    // Each row has its own directory, so missing.3cf cannot exist there.
    const std::string path = c.content ? dir.Write("p.3cf", c.content) : dir.Native("missing.3cf");
    try {
      ReadProjectFile(path, Target());
      // Reached only when the read throws nothing; without it such a row would pass unnoticed.
      ADD_FAILURE() << "read " << (c.content ? c.content : "a missing file");
    } catch (const HostError& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find("cannot read the project file '" + path + "'"), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
  // Apart from the table because the path given is the directory itself, not a file written into
  // it. The message must tell the user to name the file inside.
  TempDir dir;
  try {
    ReadProjectFile(dir.path, Target());
    ADD_FAILURE() << "read a directory";
  } catch (const HostError& error) {
    EXPECT_NE(std::string(error.what()).find("it is a directory; give the project file in it"), std::string::npos)
        << error.what();
  }
}

// What the host reads is a regular file of bounded size: a FIFO would block
// the read, a device or an endless file exhaust memory.
TEST(ProjectFile, OnlyARegularFileOfBoundedSizeIsRead) {
  TempDir dir;
  // Created empty and then grown by resize_file, so the test need not hold or write the content
  // itself.
  const std::string tooLarge = dir.Write("large.3cf", ""), atLimit = dir.Write("limit.3cf", "");
  // One byte past the limit must be refused for its size, while exactly the limit must be let
  // through.
  std::filesystem::resize_file(tooLarge, kMaxProjectBytes + 1);
  // The grown file reads as zero bytes, so it can only fail later, at the root element. That other
  // message is the proof that the size check accepted it.
  std::filesystem::resize_file(atLimit, kMaxProjectBytes);
  const NotRegularFile device = DeviceFile(), fifo = FifoFile(dir);
  std::vector<std::pair<std::string, std::string>> cases = {
      {device.path, "it is " + device.kind + ", not a regular file; check the path"},
      {tooLarge, "it is larger than 64 MiB, the most the host reads"},
      {atLimit, "its root element is not OruProject"},  // read whole, then parsed
  };
  // An empty path means there is no FIFO to test with here; the other rows still run.
  if (!fifo.path.empty()) cases.push_back({fifo.path, "it is " + fifo.kind + ", not a regular file; check the path"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    try {
      ReadProjectFile(c.first, Target());
      ADD_FAILURE() << "read " << c.first;
    } catch (const HostError& error) {
      EXPECT_THAT(error.what(), HasSubstr("cannot read the project file '" + c.first + "': " + c.second));
    }
  }
}

// Old content that is not even XML must not stop a write. The second half covers refusals, which
// come from WriteProjectPart itself, before there is anything to commit.
TEST(ProjectFile, WritingReplacesTheFileWhole) {
  TempDir dir;
  const std::string path = dir.Write("p.3cf", "old content that is not XML");
  WriteProjectFile(FullState(), path);
  EXPECT_EQ(ReadProjectFile(path, Target()).kernel.All().size(), 7u);
  // The empty braces make the end iterator, so this counts the directory's entries: the project
  // and nothing else.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);  // no temporary left

  HostState state = FullState();
  EXPECT_THROW(WriteProjectPart(state, dir.Native("no/such/dir/p.3cf")), HostError);
  std::filesystem::permissions(path, std::filesystem::perms(0444));
  try {
    WriteProjectPart(state, path);
    ADD_FAILURE() << "wrote a read-only file";
  } catch (const HostError& error) {
    EXPECT_THAT(error.what(), HasSubstr("is read-only; make it writable or save it under another name"));
  }
}

// Everything but the host's sections and the plug-in's stays where it was.
TEST(ProjectFile, WhatTheHostDoesNotModelIsWrittenBack) {
  // The input mixes what the host models with what it does not: foreign attributes, comments and
  // elements stand inside the host's own Target and KernelObjects as well as outside them.
  TempDir dir;
  const std::string path = dir.Write(
      "p.3cf",
      "<?xml version=\"1.0\"?>\n<!-- made by the configurator -->\n"
      "<OruProject version=\"7\" tool=\"cfg\">\n"
      "  <Middle-Other name=\"Other\"><Speed unit=\"kHz\">400</Speed><!-- tuned --></Middle-Other>\n"
      "  <Target cpuid=\"2\" fpu=\"0\" board=\"EK\"><!-- the board --><Core id=\"0\" name=\"CM33\" dir=\"c0\"/>"
      "<Clock>48</Clock></Target>\n"
      "  <Middle-Wisp name=\"Wisp\"><General/></Middle-Wisp>\n"
      "  <KernelObjects count=\"2\"><!-- mine -->"
      "<Task id=\"ID_NET_TSK\"><net_use>1</net_use></Task><Task id=\"ID_APP_TSK\"><priority>3</priority></Task>"
      "</KernelObjects>\n"
      "  <Middle-Wisp name=\"Wisp\"><General/></Middle-Wisp>\n"
      "</OruProject>\n");
  HostState state = ReadProjectFile(path, Target());
  // Changes one attribute, replaces the only core and below removes the only task the host read,
  // so each host section is really rewritten rather than copied.
  state.target.cpuId = 6;
  state.target.cores = {{1, "CM4", "c1"}};
  state.kernel.Remove("ID_APP_TSK");  // as the plug-in withdraws its objects
  ASSERT_TRUE(WriteProjectPart(state, path)->Commit());
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Inside Target, board, the comment and Clock stay while the new core goes to the end.
  // KernelObjects loses only the removed task: the claimed one stays, and so does count="2", which
  // the host does not recompute. Both Middle-Wisp sections are gone, as the host's part leaves
  // that section to the plug-in. The layout is made anew with two spaces a level, so the
  // comparison is with this text and not with the input.
  EXPECT_EQ(text,
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<!-- made by the configurator -->\n"
            "<OruProject version=\"7\" tool=\"cfg\">\n"
            "  <Middle-Other name=\"Other\">\n"
            "    <Speed unit=\"kHz\">400</Speed>\n"
            "    <!-- tuned -->\n"
            "  </Middle-Other>\n"
            "  <Target cpuid=\"6\" fpu=\"0\" board=\"EK\">\n"
            "    <!-- the board -->\n"
            "    <Clock>48</Clock>\n"
            "    <Core id=\"1\" name=\"CM4\" dir=\"c1\"/>\n"
            "  </Target>\n"
            "  <KernelObjects count=\"2\">\n"
            "    <!-- mine -->\n"
            "    <Task id=\"ID_NET_TSK\">\n"
            "      <net_use>1</net_use>\n"
            "    </Task>\n"
            "  </KernelObjects>\n"
            "</OruProject>\n");
}

// What the host does not model is kept as the property-tree reader reads
// it: texts trimmed and condensed piece by piece, CDATA and references as
// they are, attribute values untouched but for their references.
TEST(ProjectFile, TheDocumentIsKeptAsThePropertyTreeReaderReadsIt) {
  // Each row aims at one kind of trouble: text split by elements or comments, spaces and line
  // breaks given as references, CDATA with and without content, references in attributes, raw tabs
  // and line ends, and what may stand around the root, such as a byte order mark or a document
  // type.
  const char* const cases[] = {
      "<OruProject><a>x <b/> y</a><c> p <!--c--> q </c></OruProject>",
      "<OruProject><a>x&#32;<b/>&#32;y</a><c>x &#32;<!--c-->z</c><d>&#10;x&#9;</d></OruProject>",
      "<OruProject><a> p <![CDATA[ q\n  r ]]> s </a><b><![CDATA[]]></b></OruProject>",
      "<OruProject><a v=\" 1&#10;&lt;&amp;2 \" w='&quot;&apos;&#x4E2D;&#20013;&#x1F600;' e=\"\"/></OruProject>",
      "<OruProject><a>\t1\r\n  2\t&gt;</a><b k=\"\t\r\n\"> </b></OruProject>",
      "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!DOCTYPE OruProject>\n<!-- a\n b -->\n"
      "<OruProject><!-- &amp; --><a><?pi x?>t</a></OruProject>\n<!-- after -->\n",
  };
  for (const char* text : cases) {
    TempDir dir;
    const HostState state = ReadProjectFile(dir.Write("p.3cf", text), Target());
    // The same text goes through the library's own reader with trimming, then through
    // CondenseXmlTexts; that result is the standard the host's document is held to.
    std::istringstream in(text);
    boost::property_tree::ptree expected;
    boost::property_tree::read_xml(in, expected, boost::property_tree::xml_parser::trim_whitespace);
    CondenseXmlTexts(expected);
    // Tree equality covers keys, data and the order of children at every depth.
    EXPECT_TRUE(state.document == expected) << text;
  }
}

// One tree takes the elements in turn, whatever shape it held before: each
// time it is the tree a fresh read gives.
TEST(ProjectFile, ARefilledTreeIsTheElementAlone) {
  // Neighbours differ in what they hold: attributes come, go and change order, shared_stack loses
  // its id or gains text, and the kind changes to Semaphore and back. The first element returns
  // after that, and the bare Task at the end must leave nothing of it behind.
  const char* const elements[] = {
      "<Task id=\"a\" core=\"0\"><name>x</name><shared_stack><use>true</use><id>s</id></shared_stack></Task>",
      "<Task id=\"b\"><name>y y</name><shared_stack><use>false</use></shared_stack><extra/></Task>",
      "<Task><!--c--><shared_stack>t<id/></shared_stack><name/></Task>",
      "<Task core=\"1\" id=\"c\" more=\"&amp;\">text <name>z</name> more<![CDATA[ q ]]></Task>",
      "<Semaphore id=\"d\"><counter><initial>1</initial><limit>2</limit></counter></Semaphore>",
      "<Task id=\"a\" core=\"0\"><name>x</name><shared_stack><use>true</use><id>s</id></shared_stack></Task>",
      "<Task/>",
  };
  std::vector<std::string> texts(std::begin(elements), std::end(elements));
  // Nodes in pugixml are handles into their document, so each document must live as long as its
  // nodes are used.
  std::vector<pugi::xml_document> documents(texts.size());
  // Declared outside the loop on purpose: what one element leaves in it is what the next must
  // clear.
  boost::property_tree::ptree refilled;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // An empty string from ParseProjectXml means the text parsed; otherwise it holds the reason.
    ASSERT_EQ(ParseProjectXml(texts[i], documents[i]), "") << elements[i];
    AssignXmlElement(documents[i].first_child(), refilled);
    boost::property_tree::ptree alone;
    // AppendXmlNode puts the element under its parent as a child, whereas AssignXmlElement makes
    // the tree the element itself. Hence the comparison with the first child's tree, not with
    // `alone`.
    AppendXmlNode(documents[i].first_child(), alone);
    EXPECT_TRUE(refilled == alone.front().second) << elements[i] << " after " << (i ? elements[i - 1] : "nothing");
  }
}

// The reader recurses once per level: a file nested far deeper than any
// project is refused before it is parsed.
TEST(ProjectFile, DeepNestingIsRefusedBeforeParsing) {
  // OruProject counts as a level: 255 inside it make 256 and are read, 256 make 257 and are
  // refused. The last row puts tag-like text into a comment, CDATA, a processing instruction and
  // an attribute value; counting any of it as open elements would push the file over the limit.
  struct DepthCase {
    int levels;          // elements inside OruProject, one in the other
    const char* around;  // what each level holds beside its child
    bool refused;
  };
  const DepthCase cases[] = {
      {255, "", false},
      {256, "", true},
      {22000, "", true},
      {254, "<!-- <a> --><![CDATA[<b>]]><?pi <c>?><e x=\"/>d>\"/>", false},  // <e/> is the 256th level
  };
  for (const DepthCase& c : cases) {
    TempDir dir;
    std::string text = "<OruProject>";
    // What stands beside the child is written before it, so it is met at every depth on the way
    // down.
    for (int i = 0; i < c.levels; ++i) text += std::string("<Level>") + c.around;
    for (int i = 0; i < c.levels; ++i) text += "</Level>";
    const std::string path = dir.Write("p.3cf", text + "</OruProject>");
    try {
      ReadProjectFile(path, Target());
      // Reached only when the read succeeds, so it fails for a row that should have been refused.
      EXPECT_FALSE(c.refused) << c.levels;
    } catch (const HostError& error) {
      EXPECT_TRUE(c.refused) << c.levels << ": " << error.what();
      // Holds for each refusal, so a deep file that failed for another reason, such as a parse
      // error, would not pass.
      EXPECT_THAT(error.what(), HasSubstr("its elements nest more than 256 levels deep"));
    }
  }
}

}  // namespace
