// The differential test's own parts, without the hosts: what the comparison
// normalises, what the list explains, how a session is minimised.
#include <gtest/gtest.h>

#include "HostRun.h"
#include "KnownDifferences.h"
#include "SessionGenerator.h"
#include "SessionMinimiser.h"

namespace {

// The expected texts show where the rewriting stops: backslashes turn only in the word that starts
// with the case's directory, so 'a\b' and a path under another directory keep theirs. The text
// after a path, such as ' :Success', is left alone too.
TEST(NormalisedLines, OnlyPathFormsHandlesAndLineEndsAreNormalised) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"cannot read '/tmp/t/lin/000001/a/p.3cf': x", "cannot read '<case>/a/p.3cf': x"},
      {"cannot read 'Z:\\tmp\\t\\lin\\000001\\a\\p.3cf': x", "cannot read '<case>/a/p.3cf': x"},
      {"line 1 Z:\\tmp\\t\\lin\\000001\\out\\core0\\x.h :Success", "line 1 <case>/out/core0/x.h :Success"},
      {"form 0 BLE window=65540 values=0", "form 0 BLE window=<handle> values=0"},
      {"a\\b Z:\\tmp\\other\\x", "a\\b Z:\\tmp\\other\\x"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NormalisedLines(c.text, "/tmp/t/lin/000001"), std::vector<std::string>{c.expected}) << c.text;
  // The line end after 'b' closes a line and opens no empty third one.
  EXPECT_EQ(NormalisedLines("a\r\nb\n", "/x"), (std::vector<std::string>{"a", "b"}));
}

const char kList[] = R"(# comment
name    = size
reason  = the frame's size
in      = stdout
replace = ^(form) [0-9]+$
with    = $1 <size>

name    = arrows
reason  = only one has them
in      = file .*/extra/.*
drop    = .*
)";

// The first entry turns 'form 12' and 'form 13' both into 'form <size>'. The second drops the only
// line of a file that Windows alone wrote, so the file itself goes and is not reported as only on
// Windows.
TEST(KnownDifferences, ExplainOnlyTheLinesTheyName) {
  std::string error;
  const std::vector<KnownDifference> list = ParseKnownDifferences(kList, error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(list.size(), 2u);
  const RunResults linux = {{"stdout", {"a", "form 12"}}};
  RunResults windows = {{"stdout", {"a", "form 13"}}, {"file out/extra/x.h", {"x"}}};
  Comparison comparison = Compare(linux, windows, list);
  EXPECT_TRUE(comparison.unlisted.empty());
  EXPECT_EQ(comparison.needed, (std::set<std::string>{"size", "arrows"}));
  windows["stdout"][0] = "b";
  comparison = Compare(linux, windows, list);
  EXPECT_EQ(comparison.unlisted, std::vector<std::string>{"stdout: line 1: Linux 'a', Windows 'b'"});
}

TEST(KnownDifferences, AListWithoutAReasonIsRefused) {
  std::string error;
  EXPECT_TRUE(ParseKnownDifferences("name = x\nin = stdout\ndrop = y\n", error).empty());
  EXPECT_NE(error.find("'x' needs"), std::string::npos) << error;
  // A lone '(' makes the std::regex constructor throw, which the parser turns into an error text.
  EXPECT_TRUE(ParseKnownDifferences("name = x\nreason = r\nin = stdout\nreplace = (\nwith = y\n", error).empty());
  EXPECT_NE(error.find("bad pattern"), std::string::npos) << error;
}

TEST(SessionMinimiser, KeepsOnlyTheCommandsTheFailureNeeds) {
  Session session = {{"--lang", "1033"}, {}};
  for (const char* name : {"new", "show", "click", "type", "spin", "dump", "save", "check"})
    session.commands.push_back({name});
  auto has = [](const Session& s, const char* name) {
    for (const SessionCommand& command : s.commands)
      if (command[0] == name) return true;
    return false;
  };
  // The check ignores the options and the other six commands, so the minimiser must drop them all
  // and keep the two that count in their order.
  const Session shortest =
      MinimisedSession(session, [&](const Session& s) { return has(s, "click") && has(s, "save"); });
  EXPECT_EQ(SessionText(shortest), "click\nsave\n");
  EXPECT_TRUE(shortest.options.empty());
}

TEST(SessionGenerator, TheSameSeedGivesTheSameSession) {
  for (uint64_t seed : {1u, 2u, 977u}) {
    const Session session = GenerateSession(seed);
    EXPECT_EQ(SessionText(GenerateSession(seed)), SessionText(session));
    EXPECT_EQ(GenerateSession(seed).options, session.options);
    // The lower bound is the least number of commands the generator draws.
    EXPECT_GE(session.commands.size(), 5u);
    EXPECT_LE(session.commands.size(), 31u);  // with a closing finish
  }
  EXPECT_NE(SessionText(GenerateSession(1)), SessionText(GenerateSession(2)));
}

}  // namespace
