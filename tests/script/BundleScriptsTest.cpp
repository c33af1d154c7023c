// The bundle's generation scripts: run through the engine, compiled, rewritten only on change.
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ReadAll.h"
#include "ScriptServices.h"
#include "TempDir.h"
#include "script/TARNScriptEngine.h"
#include "winpath.h"

namespace {

// Runs the bundle's Lua generation scripts through the engine and checks what they write: the
// defines in the header, the core named in the source, whether a C compiler accepts the result,
// and which files a second run touches. The parameter values come from services.integers, so a
// test changes that map and calls Generate again to get other output. Generate passes its lists to
// RunList, which gives each list an engine of its own. The tests that need a compiler are skipped
// under Windows.
const std::string kSourceDir = WISP_SOURCE_DIR;
const std::string kIncludeDir = kSourceDir + "/bundle/root/middleware/wisp/include";
#ifdef _WIN32
const char* const kNoCompiler = "no C compiler runs under Windows here: the build machine's cc is a Linux program";
#endif

// The header defines name as exactly value.
bool HasDefine(const std::string& header, const std::string& name, const std::string& value) {
  // The line breaks at both ends tie the match to a whole line: 185 does not match a define of
  // 1850. Several spaces may stand before the value. Name and value are used as regular expression
  // text, so a special character in them would need escaping.
  return std::regex_search(header, std::regex("\n#define " + name + " +" + value + "\n"));
}

// Whole seconds, or 0 when the file cannot be examined, which never equals the time the rewrite
// test sets.
time_t ModificationTime(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_mtime : 0;
}

class BundleScriptsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(dir.path.empty());
    services.integers = {{"CFG_WISP_USE", 1},   {"CFG_WISP_MAX_CON_DEV_NUM", 3}, {"CFG_WISP_MAX_GATT_ATTR_NUM", 30},
                         {"CFG_WISP_MTU", 185}, {"CFG_WISP_RPA_INTERVAL", 600},  {"CFG_WISP_TSK_PRIORITY", 4}};
  }

  // The common list in one engine, then the per-core list with the core's
  // script in another, into the directory `out` under the temporary one.
  void Generate(const std::string& out, const std::string& coreScript = "CM33/wisp_core.c.lua") {
    std::string outDir = dir.Native(out);
    // The empty file is there to make the output directory before the scripts write into it.
    dir.Write(out + "/.keep", "");
    RunList({"wisp_config.h.lua", "wisp_config.c.lua"}, outDir);
    // RunList creates a new engine for this call, so globals set by the common scripts are gone
    // when the core's script runs.
    RunList({coreScript}, outDir);
  }

  void RunList(const std::vector<std::string>& scripts, const std::string& outDir) {
    CTARNScriptEngine engine;
    engine.CreateState();
    for (const std::string& script : scripts) {
      std::string name = script.substr(script.rfind('/') + 1);
      std::string output = outDir + "/" + name.substr(0, name.size() - 4);
      std::string error;
      EXPECT_TRUE(
          engine.RunScript(NativePathToWin(kSourceDir + "/bundle/gen/" + script), NativePathToWin(output), error))
          << script << ": " << error;
    }
  }

  // cc -fsyntax-only on a file, with the middleware headers and the generated ones (not under
  // Windows: see kNoCompiler).
  static bool Compiles(const std::string& file, const std::string& outDir) {
    // With -Werror a mere warning fails the check. The single quotes carry spaces and double
    // quotes in a directory name through the shell, but a path with a single quote in it would
    // break the command.
    std::string command = "cc -std=c99 -Wall -Wextra -Werror -fsyntax-only -DWISP_HAVE_CONFIG_H -I'" + kIncludeDir +
                          "' -I'" + outDir + "' '" + file + "'";
    return std::system(command.c_str()) == 0;
  }

  TempDir dir;
  ScriptServices services;
};

TEST_F(BundleScriptsTest, HeaderCarriesTheValues) {
  Generate("CM33");
  std::string header = ReadAll(dir.Native("CM33/wisp_config.h"));
  const std::vector<std::pair<const char*, const char*>> defines = {
      {"WISP_CFG_USE", "1"},       {"WISP_CFG_MAX_CONNECTED_DEVICES", "3"}, {"WISP_CFG_MAX_GATT_ATTRIBUTES", "30"},
      {"WISP_CFG_ATT_MTU", "185"}, {"WISP_CFG_RPA_INTERVAL_S", "600"},      {"WISP_CFG_CTL_TASK_PRIORITY", "4"},
  };
  for (const auto& define : defines)
    EXPECT_TRUE(HasDefine(header, define.first, define.second))
        << define.first << " is not " << define.second << " in\n"
        << header;
}

struct CoreCase {
  // The directory names do not decide the core: c1 gets CM33 because of its script.
  const char* out;
  const char* script;
  const char* binding;  // the core's line in wisp_core.c, or null for none
};

// Output directories of each kind of core, one with spaces and quotes in its name (Windows
// allows no '"' in a name).
const CoreCase kCoreCases[] = {
    {"c1", "CM33/wisp_core.c.lua", "\n    .core_name = \"CM33\",\n"},
#ifdef _WIN32
    {"core 'A' 1", "CM4/wisp_core.c.lua", "\n    .core_name = \"CM4\",\n"},
#else
    {"core \"A\" 1", "CM4/wisp_core.c.lua", "\n    .core_name = \"CM4\",\n"},
#endif
    {"no cores", "wisp_core.c.lua", nullptr},
};

TEST_F(BundleScriptsTest, GeneratedSourcesNameTheCoreGeneratedFor) {
  for (const CoreCase& c : kCoreCases) {
    SCOPED_TRACE(c.out);
    Generate(c.out, c.script);
    std::string core = ReadAll(dir.Native(std::string(c.out) + "/wisp_core.c"));
    if (c.binding) {
      EXPECT_NE(std::string::npos, core.find(c.binding)) << core;
    } else {
      EXPECT_EQ(std::string::npos, core.find("core_name")) << core;
    }
  }
}

TEST_F(BundleScriptsTest, GeneratedSourcesCompile) {
#ifdef _WIN32
  GTEST_SKIP() << kNoCompiler;
#endif
  for (const CoreCase& c : kCoreCases) {
    SCOPED_TRACE(c.out);
    Generate(c.out, c.script);
    std::string outDir = dir.Native(c.out);
    // The assertions are evaluated even by a syntax-only compile. They follow from the fixture's
    // values: MTU 185 + 4 = 189 and 185 - 3 = 182, 3 connections * 4 = 12 buffers, 600 s * 1000 =
    // 600000 ms.
    std::string probe = dir.Write(std::string(c.out) + "/probe.c",
                                  "#include \"wisp.h\"\n"
                                  "_Static_assert(WISP_CFG_ATT_BUFFER_SIZE == 189, \"MTU + L2CAP header\");\n"
                                  "_Static_assert(WISP_CFG_ACL_BUFFER_COUNT == 12, \"4 buffers per connection\");\n"
                                  "_Static_assert(WISP_CFG_RPA_INTERVAL_MS == 600000UL, \"milliseconds\");\n"
                                  "_Static_assert(WISP_ATT_MAX_NOTIFY_LEN == 182, \"MTU - ATT header\");\n");
    EXPECT_TRUE(Compiles(outDir + "/wisp_config.c", outDir));
    EXPECT_TRUE(Compiles(outDir + "/wisp_core.c", outDir));
    EXPECT_TRUE(Compiles(probe, outDir));
  }
}

TEST_F(BundleScriptsTest, HeaderRejectsValuesOutOfRange) {
#ifdef _WIN32
  GTEST_SKIP() << kNoCompiler;
#endif
  struct Case {
    const char* key;
    int32_t value;
    bool compiles;
  };
  const std::vector<Case> cases = {
      {"CFG_WISP_MTU", 23, true},
      {"CFG_WISP_MTU", 247, true},
      {"CFG_WISP_MTU", 22, false},
      {"CFG_WISP_MTU", 248, false},
      {"CFG_WISP_MAX_CON_DEV_NUM", 1, true},
      {"CFG_WISP_MAX_CON_DEV_NUM", 8, true},
      {"CFG_WISP_MAX_CON_DEV_NUM", 0, false},
      {"CFG_WISP_MAX_CON_DEV_NUM", 9, false},
      {"CFG_WISP_TSK_PRIORITY", 1, true},
      {"CFG_WISP_TSK_PRIORITY", 255, true},
      {"CFG_WISP_TSK_PRIORITY", 0, false},
      {"CFG_WISP_TSK_PRIORITY", 256, false},
  };
  const std::map<std::string, int32_t> base = services.integers;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
    services.integers = base;
    services.integers[c.key] = c.value;
    Generate("range");
    EXPECT_EQ(c.compiles, Compiles(dir.Native("range/wisp_config.c"), dir.Native("range")));
  }
}

TEST_F(BundleScriptsTest, RewritesOnlyFilesWhoseContentChanges) {
  const std::vector<std::string> files = {"CM33/wisp_config.h", "CM33/wisp_config.c", "CM33/wisp_core.c"};
  const time_t old = 1000000000;
  auto backdate = [&] {
    for (const std::string& file : files) {
      utimbuf times{old, old};
      ASSERT_EQ(0, utime(dir.Native(file).c_str(), &times)) << file;
    }
  };
  Generate("CM33");
  backdate();

  Generate("CM33");
  for (const std::string& file : files) EXPECT_EQ(old, ModificationTime(dir.Native(file))) << file;

  services.integers["CFG_WISP_MTU"] = 100;
  Generate("CM33");
  EXPECT_NE(old, ModificationTime(dir.Native("CM33/wisp_config.h")));
  EXPECT_TRUE(HasDefine(ReadAll(dir.Native("CM33/wisp_config.h")), "WISP_CFG_ATT_MTU", "100"));
  // The sources take every value from the header: their text did not change.
  EXPECT_EQ(old, ModificationTime(dir.Native("CM33/wisp_config.c")));
  EXPECT_EQ(old, ModificationTime(dir.Native("CM33/wisp_core.c")));
}

// A generation stopped in the middle of writing a file, as by kill -9: a
// script whose file writes give out halfway, the process gone.
const char kStoppedWrite[] = R"(
local common = dofile(COMMON)
local real_open = io.open
io.open = function(name, mode)
  local file, reason = real_open(name, mode)
  if not file or mode ~= "wb" then
    return file, reason
  end
  return {
    write = function(_, text)
      file:write(text:sub(1, math.floor(#text / 2)))
      file:close()
      error("stopped")
    end,
  }
end
common.write_if_changed(TARNGetOutputFile(), {"/* new */", "#define NEW 1"})
)";

TEST_F(BundleScriptsTest, AStoppedWriteLeavesTheOldFileWholeAndTheNextOneReplacesIt) {
  Generate("CM33");
  const std::string header = dir.Native("CM33/wisp_config.h");
  const std::string whole = ReadAll(header);
  const std::string common = kSourceDir + "/bundle/gen/wisp_common.lua";
  const std::string script = dir.Write("stopped.lua", "COMMON = [[" + common + "]]\n" + kStoppedWrite);

  CTARNScriptEngine engine;
  engine.CreateState();
  std::string error;
  EXPECT_FALSE(engine.RunScript(NativePathToWin(script), NativePathToWin(header), error));
  EXPECT_NE(std::string::npos, error.find("stopped")) << error;
  EXPECT_EQ(whole, ReadAll(header)) << "the file was written in place";

  // The next generation replaces the file, over what the stopped one left.
  services.integers["CFG_WISP_MTU"] = 100;
  Generate("CM33");
  EXPECT_TRUE(HasDefine(ReadAll(header), "WISP_CFG_ATT_MTU", "100"));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Native("CM33")))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ((std::vector<std::string>{".keep", "wisp_config.c", "wisp_config.h", "wisp_core.c"}), names);
}

}  // namespace
