// Generation scripts that misbehave: one that never ends, one that ends the
// process, one that allocates without end, one stuck in one pattern match.
// oruhost runs the real plug-in; the host must live on, report each as that
// script's failure, and the next script and the copies still run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "CliRunner.h"
#include "winpath.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const char kDefinition[] =
    "<Settings><Configurations/>"
    "<SourceGeneration>"
    "<ScriptFiles><file>gen\\loop.lua</file><file>gen\\exit.lua</file><file>gen\\hog.lua</file>"
    "<file>gen\\pattern.lua</file><file>gen\\ok.lua</file></ScriptFiles>"
    "<CopyFiles><file>$(ORU_ROOT)\\lib.a</file></CopyFiles>"
    "</SourceGeneration><SourceGenerationList/></Settings>";

const char kProject[] =
    "<OruProject><Middle-Wisp name=\"Wisp\"><General><CFG_WISP_USE>true</CFG_WISP_USE></General></Middle-Wisp>"
    "</OruProject>";

TEST(ScriptFaults, EachFailsItsScriptAndGenerationGoesOn) {
  TempDir dir;
  fs::create_directories(dir.Native("install"));
  fs::create_symlink(fs::absolute(std::string(BIN_DIR) + "/Wisp.dll"), dir.Native("install/Wisp.dll"));
  dir.Write("install/gen/loop.lua", "while true do end\n");
  dir.Write("install/gen/exit.lua", "os.exit(7)\n");
  // Megabyte strings reach the memory bound in a few steps, long before the time bound even on a slow machine.
  dir.Write("install/gen/hog.lua", "local t = {}\nwhile true do t[#t + 1] = string.rep('x', 1048576) .. #t end\n");
  dir.Write("install/gen/pattern.lua", "string.find(string.rep('a', 30), string.rep('a*', 30) .. 'b')\n");
  dir.Write("install/gen/ok.lua", "local f = assert(io.open(TARNGetOutputFile(), 'w'))\nf:write('ok')\nf:close()\n");
  dir.Write("root/lib.a", "library");
  dir.Write("cfg/definition.xml", kDefinition);
  dir.Write("plugin.xml", "<Plugin><VelmFile>$(ORU_CFG)\\definition.xml</VelmFile></Plugin>");
  std::string project = dir.Write("p.3cf", kProject);

  setenv("WISP_SCRIPT_TIMEOUT", "1", 1);
  setenv("WISP_SCRIPT_MEMORY", "32", 1);
  CliRun run =
      RunOruhost(dir, {"--plugin", dir.Native("install/Wisp.dll"), "--plugin-def", dir.Native("plugin.xml"), "--root",
                       dir.Native("root"), "--cfg", dir.Native("cfg"), "generate", project, dir.Native("out")});
  unsetenv("WISP_SCRIPT_TIMEOUT");
  unsetenv("WISP_SCRIPT_MEMORY");

  EXPECT_EQ(3, run.status) << "a step failed, and the host was not ended by the script\n" << run.err;
  // The host's target has one core by default, core0.
  const std::string out = NativePathToWin(dir.Native("out/core0"));
  EXPECT_THAT(run.out, HasSubstr("line 1 " + out + "\\loop :失敗\nline 3 \\t"));
  EXPECT_THAT(run.out, HasSubstr("loop.lua:1: script stopped: it ran longer than 1 s\n"));
  EXPECT_THAT(run.out, HasSubstr("line 1 " + out + "\\exit :失敗\nline 3 \\t"));
  EXPECT_THAT(run.out, HasSubstr("exit.lua:1: os.exit is not allowed in a generation script\n"));
  EXPECT_THAT(run.out, HasSubstr("line 1 " + out + "\\hog :失敗\nline 3 \\t"));
  EXPECT_THAT(run.out, HasSubstr("hog.lua: script stopped: it needed more than 32 MiB of memory\n"));
  EXPECT_THAT(run.out, HasSubstr("line 1 " + out + "\\pattern :失敗\nline 3 \\t"));
  EXPECT_THAT(run.out, HasSubstr("pattern.lua:1: script stopped: it ran longer than 1 s\n"));
  EXPECT_THAT(run.out, HasSubstr("line 1 " + out + "\\ok :成功\n"));
  EXPECT_THAT(run.out, HasSubstr("line 1 " + out + "\\lib.a :成功\n"));
  EXPECT_EQ("ok", ReadAll(dir.Native("out/core0/ok")));
  EXPECT_EQ("library", ReadAll(dir.Native("out/core0/lib.a")));
}

}  // namespace
