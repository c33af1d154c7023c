// The plug-in's console on Windows: what the plug-in writes to the C
// runtime's standard output goes through the pipe to standard error, line
// by line in UTF-8, or nowhere; the host's own lines keep the real output.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

#include "ReadAll.h"
#include "oruhost/system/PluginConsole.h"

namespace {

// Standard output and error moved into files for the test's length.
class PluginConsoleTest : public testing::Test {
protected:
  void SetUp() override {
    std::fflush(stdout);
    std::fflush(stderr);
    savedOut = _dup(1);
    savedErr = _dup(2);
    Redirect(1, outPath);
    Redirect(2, errPath);
  }
  void TearDown() override {
    std::fflush(stdout);
    std::fflush(stderr);
    _dup2(savedOut, 1);
    _dup2(savedErr, 2);
    _close(savedOut);
    _close(savedErr);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
  }

  // What the plug-in writes, as its output callback does.
  static void PluginWrites(const char* text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
  }

  static void Redirect(int descriptor, const std::string& path) {
    const int file = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, 0600);
    _dup2(file, descriptor);
    _close(file);
  }

  std::string Out() {
    std::fflush(stdout);
    return ReadAll(outPath);
  }
  std::string Err() {
    std::fflush(stderr);
    return ReadAll(errPath);
  }

  const std::string outPath = "console-test-out.txt";
  const std::string errPath = "console-test-err.txt";
  int savedOut = -1;
  int savedErr = -1;
};

TEST_F(PluginConsoleTest, ShownTheEchoReachesStandardErrorLineByLineInUtf8) {
  {
    PluginConsole console(true, false);
    std::fputs("= NewProject 0\n", console.HostOutput());
    std::fflush(console.HostOutput());
    PluginWrites("Z:\\out\\wisp_config.c :\x90\xac\x8c\xf7\n");
    PluginWrites("split \x90");  // a character cut between two writes
    PluginWrites("\xac\n");
    PluginWrites("no line end");
  }
  EXPECT_EQ(Out(), "= NewProject 0\n");
  EXPECT_EQ(Err(), "Z:\\out\\wisp_config.c :\xe6\x88\x90\xe5\x8a\x9f\nsplit \xe6\x88\x90\nno line end\n");
}

TEST_F(PluginConsoleTest, NotShownTheEchoGoesNowhere) {
  {
    PluginConsole console(false, false);
    std::fputs("= NewProject 0\n", console.HostOutput());
    PluginWrites("Z:\\out\\wisp_config.c :\x90\xac\x8c\xf7\n");
  }
  EXPECT_EQ(Out(), "= NewProject 0\n");
  EXPECT_EQ(Err(), "");
}

TEST_F(PluginConsoleTest, RawTheEchoKeepsThePluginsBytes) {
  {
    PluginConsole console(true, true);
    PluginWrites("\x90\xac\x8c\xf7\n");
  }
  EXPECT_EQ(Err(), "\x90\xac\x8c\xf7\n");
}

}  // namespace
