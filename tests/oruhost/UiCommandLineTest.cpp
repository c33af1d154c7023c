// The command line of oruhost ui: the project and the port, and their usage errors.
#include <gtest/gtest.h>

#include "oruhost/cli/CommandLine.h"

namespace {

struct UiCase {
  std::vector<std::string> args;
  const char* project;
  uint16_t port;
};

const UiCase kUiCases[] = {
    {{"ui"}, "", 0},
    {{"ui", "p.3cf"}, "p.3cf", 0},
    {{"ui", "C:\\proj\\p.3cf"}, "C:\\proj\\p.3cf", 0},
    {{"ui", "--port", "8080", "p.3cf"}, "p.3cf", 8080},
    {{"ui", "p.3cf", "--port=65535"}, "p.3cf", 65535},
    {{"ui", "--port", "0"}, "", 0},
    {{"--lang", "1033", "ui", "p.3cf"}, "p.3cf", 0},
};

TEST(UiCommandLine, TakesAProjectAndAPort) {
  for (const UiCase& c : kUiCases) {
    Invocation invocation;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(c.args, "/opt/bin", invocation, error)) << c.args.back() << ": " << error;
    EXPECT_EQ(invocation.source, Invocation::Source::kUi) << c.args.back();
    EXPECT_EQ(invocation.uiProject, c.project) << c.args.back();
    EXPECT_EQ(invocation.uiPort, c.port) << c.args.back();
  }
}

struct UiErrorCase {
  std::vector<std::string> args;
  const char* error;  // a part of the message
};

const UiErrorCase kUiErrorCases[] = {
    {{"ui", "--port"}, "needs a value"},
    {{"ui", "--port", "http"}, "--port takes a port"},
    {{"ui", "--port=65536"}, "--port takes a port"},
    {{"ui", "--port", "-1"}, "--port takes a port"},
    {{"ui", "a.3cf", "b.3cf"}, "usage: oruhost ui [PROJECT] [--port N]"},
    {{"ui", "--answer", "no"}, "usage: oruhost ui [PROJECT] [--port N]"},
    {{"-c", "new", "ui"}, "not both"},
};

TEST(UiCommandLine, RefusesWhatItCannotTake) {
  for (const UiErrorCase& c : kUiErrorCases) {
    Invocation invocation;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, "/opt/bin", invocation, error)) << c.args.back();
    EXPECT_NE(error.find(c.error), std::string::npos) << "expected '" << c.error << "' in: " << error;
  }
}

}  // namespace
