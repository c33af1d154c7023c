// Paths a project file and a definition name, through the host and the real
// plug-in together: a core's directory (the project's Target), a script and
// a copy of the common lists and the style sheet (the definition). Nothing
// is written outside the output directory and the export's directory.
//
// The input is up to four lines: the core's directory, a script entry, a
// copy entry below $(ORU_ROOT) and a style sheet below the bundle's.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "FencedSession.h"
#include "FuzzSupport.h"
#include "oruhost/cli/CommandLine.h"
#include "winpath.h"

namespace {

std::string XmlText(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '&')
      escaped += "&amp;";
    else if (c == '<')
      escaped += "&lt;";
    else if (c == '>')
      escaped += "&gt;";
    else if (c == '"')
      escaped += "&quot;";
    else
      escaped += c;
  }
  return escaped;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  lines.resize(4);
  return lines;
}

// Inserts the entry first into the list that begins with `opening`.
std::string WithEntry(std::string markup, const std::string& opening, const std::string& entry) {
  const size_t at = markup.find(opening);
  FUZZ_CHECK(at != std::string::npos);
  if (!entry.empty()) markup.insert(at + opening.size(), "<file>" + XmlText(entry) + "</file>");
  return markup;
}

struct Inputs {
  std::string core;
  std::string script;      // beside the plug-in
  std::string copy;        // below $(ORU_ROOT)
  std::string styleSheet;  // below the bundle's style sheet directory
};

// Reading is not under test: the script runs only from the bundle's gen
// directory, a copy and the style sheet come only from the bundle.
bool ReadsOnlyTheBundle(const Inputs& in) {
  const std::string program = NativePathToWin(ProgramDir());
  const std::string root = NativePathToWin(ProgramDir() + "/root");
  const std::string cfg = NativePathToWin(ProgramDir() + "/cfg");
  return (in.script.empty() || WinPathIsWithin(program + "\\" + in.script, program + "\\gen")) &&
         (in.copy.empty() || WinPathIsWithin(root + "\\" + in.copy, root)) &&
         (in.styleSheet.empty() || WinPathIsWithin(cfg + "\\Brevo\\Wisp\\" + in.styleSheet, cfg));
}

// The plug-in definition file and its markup, with the inputs' entries; its path.
std::string WriteDefinition(const Inputs& in) {
  static const std::string markup = ReadWholeFile(ProgramDir() + "/cfg/Brevo/Wisp/WispDefinition.xml");
  std::string changed = WithEntry(markup, "<ScriptFiles>", in.script);
  changed = WithEntry(changed, "<CopyFiles>", in.copy.empty() ? "" : "$(ORU_ROOT)\\" + in.copy);
  std::filesystem::create_directories(ScratchDir() + "/def");
  const std::string velm = WriteScratchFile("def/WispDefinition.xml", changed);
  return WriteScratchFile("def/WispPlugin.xml", "<MiddlewarePlugin class=\"CWisp\"><VelmFile>" +
                                                    XmlText(NativePathToWin(velm)) +
                                                    "</VelmFile><StyleSheet>$(ORU_CFG_BRV)\\Wisp\\" +
                                                    XmlText(in.styleSheet.empty() ? "Wisp.xsl" : in.styleSheet) +
                                                    "</StyleSheet></MiddlewarePlugin>");
}

void WriteProject(const std::string& path, const std::string& core) {
  std::ofstream(path, std::ios::binary)
      << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<OruProject>\n"
         "  <Target cpuid=\"1\" fpu=\"1\"><Core id=\"0\" name=\"CM33\" dir=\"" +
             XmlText(core) +
             "\"/></Target>\n"
             "  <Middle-Wisp name=\"Wisp\" fileversion=\"100\" pluginversion=\"101\" libversion=\"120\">\n"
             "    <General><CFG_WISP_USE>true</CFG_WISP_USE></General>\n"
             "  </Middle-Wisp>\n</OruProject>\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const HostOptions defaults = DefaultOptions(ProgramDir());
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = Lines(text);
  const Inputs in = {lines[0], lines[1], lines[2], lines[3]};
  // Not kept in the corpus: a climb over the fence, or a read outside the bundle.
  if (Climbs(text) > kFenceDepth || !ReadsOnlyTheBundle(in)) return -1;
  HostOptions options = defaults;
  options.pluginDef = WriteDefinition(in);
  const std::string& work = FencedDir();
  WriteProject(work + "/q.3cf", in.core);
  std::filesystem::create_directories(work + "/exp");
  RunFencedSession(options, "open q.3cf; generate out e2studio; save exp/q.xml");
  CheckScratchHoldsOnly({work + "/out", work + "/exp", work + "/q.3cf", ScratchDir() + "/def"});
  ClearDirectory(work);
  return 0;
}
