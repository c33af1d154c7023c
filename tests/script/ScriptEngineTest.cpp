// The script engine: loading and running scripts, the libraries, the script functions.
#include "script/TARNScriptEngine.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NotRegularFiles.h"
#include "ReadAll.h"
#include "ScriptServices.h"
#include "script/ScriptBound.h"
#include "ScopedEnvironment.h"
#include "TempDir.h"

using ::testing::AllOf;
using ::testing::Eq;
using ::testing::HasSubstr;
using ::testing::Matcher;
using ::testing::StartsWith;

namespace {

class ScriptEngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(dir.path.empty());
    services.integers = {{"CFG_WISP_MTU", 185}, {"CFG_WISP_USE", 1}};
    // LONG and SHORT differ in length to show leftovers in a reused buffer. FULL is exactly as
    // long as the 256-byte buffer and leaves no room for a terminating zero.
    services.texts = {{"LONG", "abcdef"}, {"SHORT", "xy"}, {"FULL", std::string(256, 'x')}};
    // Needed before the first run: an engine without a state refuses every script.
    engine.CreateState();
  }

  // Writes the script into the temporary directory and runs it there.
  bool Run(CTARNScriptEngine& on, const std::string& name, const std::string& source, std::string& error) {
    dir.Write(name, source);
    // The output lies beside the script under its name plus .out, and Eval depends on that when it
    // reads eval.lua.out.
    return on.RunScript(dir.Win(name), dir.Win(name + ".out"), error);
  }

  // The value of a Lua expression as a script of `on` sees it; "error: ..." when the script fails.
  std::string Eval(CTARNScriptEngine& on, const std::string& expression) {
    std::string script =
        "local f = assert(io.open(TARNGetOutputFile(), 'wb'))\n"
        "f:write(tostring(" +
        expression +
        "))\n"
        "f:close()\n";
    std::string error;
    if (!Run(on, "eval.lua", script, error)) return "error: " + error;
    return ReadAll(dir.Native("eval.lua.out"));
  }

  TempDir dir;
  ScriptServices services;
  // Declared last and so destroyed first, while the services and the directory still exist.
  CTARNScriptEngine engine;
};

struct RunCase {
  const char* name;
  const char* source;  // null: no such file
  bool succeeds;
  Matcher<std::string> error;  // the error text after the run, starting as "untouched"
};

TEST_F(ScriptEngineTest, LoadsAndRunsOrReportsTheInterpretersMessage) {
  // A successful run leaves the error text alone. A first line that starts with # is skipped. An
  // error value that is a number arrives as its digits, and a table, which has no text, as an
  // empty message.
  const std::vector<RunCase> cases = {
      {"values.lua", "return 1, 'two', {}", true, Eq("untouched")},
      {"shebang.lua", "#!/usr/bin/lua5.1 this line is not Lua\nreturn 1", true, Eq("untouched")},
      {"missing.lua", nullptr, false,
       AllOf(StartsWith("cannot open "), HasSubstr("missing.lua: No such file or directory"))},
      {"syntax.lua", "x = = 1", false, HasSubstr("syntax.lua:1: unexpected symbol near '='")},
      {"runtime.lua", "local a = 1\nerror('boom')", false, HasSubstr("runtime.lua:2: boom")},
      {"number.lua", "error(42, 0)", false, Eq("42")},
      {"table.lua", "error({})", false, Eq("")},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A case without source writes nothing, so the engine meets a missing file.
    if (c.source) dir.Write(c.name, c.source);
    std::string error = "untouched";
    EXPECT_EQ(c.succeeds, engine.RunScript(dir.Win(c.name), dir.Win("out"), error));
    EXPECT_THAT(error, c.error);
  }
}

// A device would be read without end, a FIFO's open wait for a writer.
TEST_F(ScriptEngineTest, AScriptThatIsNoRegularFileIsRefused) {
  for (const NotRegularFile& file : {DeviceFile(), FifoFile(dir)}) {
    if (file.path.empty()) continue;
    SCOPED_TRACE(file.path);
    std::string error;
    EXPECT_FALSE(engine.RunScript(NativePathToWin(file.path), dir.Win("out"), error));
    EXPECT_EQ(error, "cannot open " + file.path + ": not a regular file");
    EXPECT_EQ("after", Eval(engine, "'after'"));
  }
}

TEST_F(ScriptEngineTest, ScriptOnAnUnmappedDriveFailsNamingIt) {
  std::string error;
  // The message must hold the path in the form the caller passed it.
  EXPECT_FALSE(engine.RunScript("C:\\gen\\wisp.lua", "C:\\out\\wisp", error));
  EXPECT_THAT(error, HasSubstr("C:\\gen\\wisp.lua"));
}

TEST_F(ScriptEngineTest, RunWithoutStateFails) {
  CTARNScriptEngine fresh;
  // The script exists and is valid, so the missing state is the only reason to fail.
  dir.Write("ok.lua", "return 1");
  std::string error;
  EXPECT_FALSE(fresh.RunScript(dir.Win("ok.lua"), dir.Win("out"), error));
  EXPECT_THAT(error, HasSubstr("no script state"));
}

TEST_F(ScriptEngineTest, AcceptsPrecompiledChunk) {
  std::string error;
  ASSERT_TRUE(Run(engine, "dump.lua",
                  "local f = assert(io.open(TARNGetOutputFile(), 'wb'))\n"
                  "f:write(string.dump(function() compiled = 'yes' end))\n"
                  "f:close()\n",
                  error))
      << error;
  ASSERT_THAT(ReadAll(dir.Native("dump.lua.out")), StartsWith("\x1bLua"));
  ASSERT_TRUE(engine.RunScript(dir.Win("dump.lua.out"), dir.Win("out"), error)) << error;
  EXPECT_EQ("yes", Eval(engine, "compiled"));
}

TEST_F(ScriptEngineTest, GlobalsLiveAsLongAsTheEngine) {
  std::string error;
  ASSERT_TRUE(Run(engine, "set.lua", "shared = 7", error)) << error;
  EXPECT_EQ("7", Eval(engine, "shared"));
  engine.CreateState();  // a second call keeps the state
  EXPECT_EQ("7", Eval(engine, "shared"));

  // A second engine has its own state and does not see the global.
  CTARNScriptEngine other;
  other.CreateState();
  EXPECT_EQ("nil", Eval(other, "shared"));
}

TEST_F(ScriptEngineTest, OutputFileIsTheNativePathOfTheRunningScript) {
  std::string error;
  // The global keeps the answer of the first run, while the call inside the later Eval must give
  // the path of that run. RunScript was given Windows paths, but the scripts get native ones.
  ASSERT_TRUE(Run(engine, "first.lua", "first = TARNGetOutputFile()", error)) << error;
  EXPECT_EQ(dir.Native("first.lua.out"), Eval(engine, "first"));
  EXPECT_EQ(dir.Native("eval.lua.out"), Eval(engine, "TARNGetOutputFile()"));
}

struct EvalCase {
  const char* expression;
  const char* value;
};

TEST_F(ScriptEngineTest, ParametersComeFromTheDocument) {
  // An unanswered request gives 0 as an integer and nil as a string. Keys are matched with their
  // case, and an integer parameter asked for as a string comes back as its digits.
  const std::vector<EvalCase> cases = {
      {"TARNGetParamInteger('CFG_WISP_MTU', 0)", "185"},
      {"TARNGetParamInteger('CFG_WISP_UNKNOWN', 0)", "0"},
      {"TARNGetParamInteger('cfg_wisp_mtu', 0)", "0"},
      {"TARNGetParamInteger('THROWS', 0)", "0"},
      {"TARNGetParamString('CFG_WISP_MTU', 0)", "185"},
      {"TARNGetParamString('CFG_WISP_UNKNOWN', 0)", "nil"},
      {"TARNGetParamString('THROWS', 0)", "nil"},
      // A shorter answer after a longer one: the buffer starts empty each time.
      {"TARNGetParamString('LONG', 0) .. '|' .. TARNGetParamString('SHORT', 0)", "abcdef|xy"},
      // A full buffer without a terminating zero is read within its 256 bytes.
      {"#TARNGetParamString('FULL', 0)", "256"},
  };
  for (const EvalCase& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(c.value, Eval(engine, c.expression));
  }
}

TEST_F(ScriptEngineTest, RequestsCarryTypeIndexAndNoSender) {
  struct Case {
    const char* expression;
    int32_t type;
    int32_t index;
  };
  // A string request has type 1 and an integer request type 0. The script's second argument
  // arrives as the index.
  const std::vector<Case> cases = {
      {"TARNGetParamString('CFG_WISP_MTU', 3)", 1, 3},
      {"TARNGetParamInteger('CFG_WISP_MTU', 5)", 0, 5},
  };
  services.app = reinterpret_cast<CTARNpApp*>(&services);  // the plug-in's own sender must not be passed
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    // Stops here on a wrong answer, since the recorded request would then say nothing about this
    // expression.
    ASSERT_EQ("185", Eval(engine, c.expression));
    EXPECT_EQ("CFG_WISP_MTU", services.last.key);
    EXPECT_EQ(c.type, services.last.type);
    EXPECT_EQ(c.index, services.last.index);
    EXPECT_EQ(0, services.last.reserved);
    EXPECT_EQ(nullptr, services.last.sender);
    EXPECT_TRUE(services.last.startedClear);
  }
}

TEST_F(ScriptEngineTest, WithoutServicesNothingIsAnswered) {
  // The state was created in SetUp and still notices the change, so the services are looked up at
  // the time of the call. Without them the answers are those for an unknown key.
  SetPluginServices(nullptr);
  EXPECT_EQ("nil", Eval(engine, "TARNGetParamString('CFG_WISP_MTU', 0)"));
  EXPECT_EQ("0", Eval(engine, "TARNGetParamInteger('CFG_WISP_MTU', 0)"));
}

TEST_F(ScriptEngineTest, BadArgumentsRaiseScriptErrors) {
  // A wrong argument must stop the script with an error, not fall back to the nil or 0 of an
  // unanswered request.
  const std::vector<EvalCase> cases = {
      {"TARNGetParamString(nil, 0)", "bad argument #1 to 'TARNGetParamString' (string expected, got nil)"},
      {"TARNGetParamString('CFG_WISP_MTU')", "bad argument #2 to 'TARNGetParamString' (number expected, got no value)"},
      {"TARNGetParamInteger({}, 0)", "bad argument #1 to 'TARNGetParamInteger' (string expected, got table)"},
      {"TARNGetParamInteger('CFG_WISP_MTU', 'x')",
       "bad argument #2 to 'TARNGetParamInteger' (number expected, got string)"},
  };
  for (const EvalCase& c : cases) {
    SCOPED_TRACE(c.expression);
    std::string result = Eval(engine, c.expression);
    EXPECT_THAT(result, StartsWith("error: "));
    EXPECT_THAT(result, HasSubstr(c.value));
  }
}

TEST_F(ScriptEngineTest, BitLibraryWorksOn32BitIntegers) {
  // Results are signed 32-bit numbers, wrapped modulo 2^32: 2^32 + 5 gives 5, and 1, 2, 4 and 2^31
  // combined give -2147483648 + 7 = -2147483641. Shift counts wrap too: 33 acts as 1, 36 as 4 and
  // -1 as 31. rshift fills with zeros, so -1 shifted by 28 leaves 15, while arshift repeats the
  // sign bit, so -16 shifted by 2 is -4.
  const std::vector<EvalCase> cases = {
      {"bit.bits", "32"},
      {"bit.cast(2^32 + 5)", "5"},
      {"bit.cast(0xffffffff)", "-1"},
      {"bit.cast(2^31)", "-2147483648"},
      {"bit.cast(-2^32 - 3)", "-3"},
      {"bit.cast(2.5)", "2"},  // halves round to even
      {"bit.cast(3.5)", "4"},
      {"bit.cast(-2.5)", "-2"},
      {"bit.cast(1.7)", "2"},
      {"bit.cast('12')", "12"},
      {"bit.bnot(0)", "-1"},
      {"bit.bnot(0xffffffff)", "0"},
      {"bit.band(0xf0, 0x3c)", "48"},
      {"bit.band(0xff, 0xf0, 0x3c)", "48"},
      {"bit.band(7)", "7"},
      {"bit.bor(0xf0, 0x0f)", "255"},
      {"bit.bor(1, 2, 4, 2^31)", "-2147483641"},
      {"bit.bxor(0xff, 0x0f)", "240"},
      {"bit.bxor(1, 3, 7)", "5"},
      {"bit.lshift(1, 4)", "16"},
      {"bit.lshift(1, 31)", "-2147483648"},
      {"bit.lshift(1, 33)", "2"},  // the count is taken modulo 32
      {"bit.lshift(1, -1)", "-2147483648"},
      {"bit.rshift(-1, 28)", "15"},
      {"bit.rshift(0x80000000, 31)", "1"},
      {"bit.rshift(256, 36)", "16"},
      {"bit.arshift(-16, 2)", "-4"},
      {"bit.arshift(0x80000000, 31)", "-1"},
      {"bit.arshift(16, 2)", "4"},
  };
  for (const EvalCase& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(c.value, Eval(engine, c.expression));
  }
}

TEST_F(ScriptEngineTest, BitLibraryRaisesOnBadArguments) {
  // The message names the function without its table, band and not bit.band.
  const std::vector<EvalCase> cases = {
      {"bit.band()", "bad argument #1 to 'band' (number expected, got no value)"},
      {"bit.bor(1, 'x')", "bad argument #2 to 'bor' (number expected, got string)"},
      {"bit.lshift(1)", "bad argument #2 to 'lshift' (number expected, got no value)"},
      {"bit.cast({})", "bad argument #1 to 'cast' (number expected, got table)"},
  };
  for (const EvalCase& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_THAT(Eval(engine, c.expression), AllOf(StartsWith("error: "), HasSubstr(c.value)));
  }
}

TEST_F(ScriptEngineTest, FileSystemLibraryIsOpen) {
  // The greedy pattern cuts the output path at its last slash or backslash, which leaves the
  // temporary directory.
  EXPECT_EQ("directory", Eval(engine, "lfs.attributes(TARNGetOutputFile():match('^(.*)[/\\\\]'), 'mode')"));
}

// A pattern that backtracks without end: the count hook never runs inside
// the one C call that matches it.
const std::string kBacktracking = "string.rep('a', 30), string.rep('a*', 30) .. 'b'";

TEST_F(ScriptEngineTest, ARunIsBoundedAndTheNextScriptStillRuns) {
  ScopedEnvironment timeout("WISP_SCRIPT_TIMEOUT", "1");
  ScopedEnvironment memory("WISP_SCRIPT_MEMORY", "16");
  const std::string find = "local x = 1\nstring.find(" + kBacktracking + ")";
  const std::string gsub = "string.gsub(" + kBacktracking + ", function() end)";
  const std::string caughtMatch = "while true do pcall(string.match, " + kBacktracking + ") end";
  const std::string gmatch = "for m in string.gmatch(" + kBacktracking + ") do end";
  const std::string method = "local s = string.rep('a', 30)\ns:match(string.rep('a*', 30) .. 'b')";
  // Half a million places to compare half a megabyte at.
  const std::string plain = "string.rep('a', 2^20):find(string.rep('a', 2^19) .. 'b', 1, true)";
  const std::vector<RunCase> cases = {
      {"loop.lua", "while true do end", false, HasSubstr("loop.lua:1: script stopped: it ran longer than 1 s")},
      {"caught.lua", "while true do pcall(function() while true do end end) end", false,
       HasSubstr("it ran longer than 1 s")},
      {"coroutine.lua", "local c = coroutine.wrap(function() while true do end end)\nc()", false,
       HasSubstr("it ran longer than 1 s")},
      {"find.lua", find.c_str(), false, HasSubstr("find.lua:2: script stopped: it ran longer than 1 s")},
      {"gsub.lua", gsub.c_str(), false, HasSubstr("gsub.lua:1: script stopped: it ran longer than 1 s")},
      {"caughtmatch.lua", caughtMatch.c_str(), false, HasSubstr("script stopped: it ran longer than 1 s")},
      {"gmatch.lua", gmatch.c_str(), false, HasSubstr("gmatch.lua:1: script stopped: it ran longer than 1 s")},
      {"method.lua", method.c_str(), false, HasSubstr("method.lua:2: script stopped: it ran longer than 1 s")},
      {"plain.lua", plain.c_str(), false, HasSubstr("plain.lua:1: script stopped: it ran longer than 1 s")},
      // Strings of 64 KiB reach the bound long before the clock, even on a slow machine.
      {"hog.lua", "local t = {}\nwhile true do t[#t + 1] = string.rep('x', 65536) .. #t end", false,
       HasSubstr("hog.lua: script stopped: it needed more than 16 MiB of memory")},
      {"doubling.lua", "local s = 'x'\nwhile true do s = s .. s end", false,
       HasSubstr("script stopped: it needed more than 16 MiB of memory")},
      // Caught memory errors do not keep a script alive: the limit or the clock stops it.
      {"caughthog.lua", "while true do pcall(function() local t = {} while true do t[#t + 1] = {} end end) end", false,
       HasSubstr("script stopped: it ")},
      {"exit.lua", "os.exit(7)", false, HasSubstr("exit.lua:1: os.exit is not allowed in a generation script")},
      {"exit0.lua", "os.exit()", false, HasSubstr("os.exit is not allowed")},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error = "untouched";
    EXPECT_FALSE(Run(engine, c.name, c.source, error));
    EXPECT_THAT(error, c.error);
    EXPECT_EQ("after", Eval(engine, "'after'"));
  }
}

TEST(ScriptBounds, ComeFromTheEnvironmentWhenTheyArePositiveWholeNumbers) {
  struct Setting {
    const char* name;
    int (*value)();
    int fallback;
  };
  const Setting settings[] = {{"WISP_SCRIPT_TIMEOUT", ScriptTimeoutSeconds, 60},
                              {"WISP_SCRIPT_MEMORY", ScriptMemoryMegabytes, 256}};
  const std::vector<std::pair<const char*, int>> cases = {
      {"1", 1},  {"5", 5},  {"600", 600}, {"", 0},    {"0", 0},
      {"-3", 0}, {"2s", 0}, {" 2", 0},    {"1.5", 0}, {"99999999999999999999", 0},
  };
  for (const Setting& setting : settings) {
    SCOPED_TRACE(setting.name);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.first);
      ScopedEnvironment value(setting.name, c.first);
      EXPECT_EQ(c.second ? c.second : setting.fallback, setting.value());
    }
    ScopedEnvironment unset(setting.name, nullptr);
    EXPECT_EQ(setting.fallback, setting.value());
  }
}

}  // namespace
