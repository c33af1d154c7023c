// Splitting session lines into commands and words.
#include <gtest/gtest.h>

#include "oruhost/cli/SessionParser.h"
#include "oruhost/host/HostError.h"

namespace {

using Words = std::vector<std::vector<std::string>>;

Words WordsOf(const std::vector<SessionCommand>& commands) {
  Words words;
  for (const SessionCommand& command : commands) words.push_back(command.words);
  return words;
}

struct ParseCase {
  const char* text;
  Words expected;
};

class SessionParserTest : public testing::TestWithParam<ParseCase> {};

TEST_P(SessionParserTest, SplitsCommandsAndWords) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(WordsOf(ParseSessionLine(c.text, 1)), c.expected) << "text: " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SessionParserTest,
    testing::Values(ParseCase{"", {}}, ParseCase{"   \t ", {}},
                    ParseCase{"start; info;finish", {{"start"}, {"info"}, {"finish"}}},
                    ParseCase{";; info ;", {{"info"}}},
                    ParseCase{"value  CFG_WISP_MTU\tint 0\r", {{"value", "CFG_WISP_MTU", "int", "0"}}},
                    ParseCase{"# a comment; info", {}}, ParseCase{"info # finish", {{"info"}}},
                    ParseCase{"type 1001 a#b", {{"type", "1001", "a#b"}}},
                    ParseCase{"type 1001 \"two words; # kept\"", {{"type", "1001", "two words; # kept"}}},
                    ParseCase{"type 1 \"say \\\"hi\\\" \\\\ C:\\x\"", {{"type", "1", "say \"hi\" \\ C:\\x"}}},
                    ParseCase{"type 1 'it \"is\" \\n'", {{"type", "1", "it \"is\" \\n"}}},
                    ParseCase{"type 1 \"\" ''", {{"type", "1", "", ""}}},
                    ParseCase{"save /tmp/a\" b\"c.3cf", {{"save", "/tmp/a bc.3cf"}}}));

// The error points at the opening quote, counting columns from 1: "type 1 " takes seven, so the
// quote is in column 8.
TEST(SessionParserErrors, UnterminatedQuoteNamesLineAndColumn) {
  for (const char* text : {"type 1 \"open", "type 1 'open"}) {
    try {
      ParseSessionLine(text, 7);
      // Reached only when the parser did not throw; without it a missing error would pass
      // unnoticed.
      ADD_FAILURE() << "no error for " << text;
    } catch (const HostError& error) {
      EXPECT_NE(std::string(error.what()).find("(line 7, column 8)"), std::string::npos) << error.what();
    }
  }
}

TEST(SessionParserLines, CommandsCarryTheirLinePlaceAndText) {
  const std::vector<SessionCommand> commands = ParseSessionLine(" start;info ;; type  1 \"a; b\"x'y'\t# c; d", 4);
  ASSERT_EQ(commands.size(), 3u);
  const std::pair<const char*, int> expected[] = {{"start", 1}, {"info", 2}, {"type  1 \"a; b\"x'y'", 3}};
  for (size_t i = 0; i < commands.size(); ++i) {
    EXPECT_EQ(commands[i].line, 4);
    EXPECT_EQ(commands[i].text, expected[i].first);
    EXPECT_EQ(commands[i].place, expected[i].second);
  }
}

}  // namespace
