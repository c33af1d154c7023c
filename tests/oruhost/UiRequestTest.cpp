// The configurator server's reading of request targets and its rules for
// whom it serves.
#include <gtest/gtest.h>

#include "oruhost/ui/UiRequest.h"

namespace {

const UiAddress kAddress = {43117, "00112233445566778899aabbccddeeff"};

struct RefusalCase {
  const char* target;
  const char* host;
  const char* origin;  // null: no Origin header
  bool refused;
};

const RefusalCase kRefusalCases[] = {
    {"/?token=00112233445566778899aabbccddeeff", "127.0.0.1:43117", nullptr, false},
    {"/state?token=00112233445566778899aabbccddeeff", "127.0.0.1:43117", "http://127.0.0.1:43117", false},
    {"/", "127.0.0.1:43117", nullptr, true},                                          // no token
    {"/?token=", "127.0.0.1:43117", nullptr, true},                                   // an empty one
    {"/?token=00112233445566778899aabbccddeefe", "127.0.0.1:43117", nullptr, true},   // another
    {"/?token=00112233445566778899aabbccddeef", "127.0.0.1:43117", nullptr, true},    // a part of it
    {"/?token=00112233445566778899aabbccddeeff0", "127.0.0.1:43117", nullptr, true},  // more than it
    {"/?token=00112233445566778899AABBCCDDEEFF", "127.0.0.1:43117", nullptr, true},   // not its spelling
    {"/?token=00112233445566778899aabbccddeeff", "localhost:43117", nullptr, true},   // a rebound name
    {"/?token=00112233445566778899aabbccddeeff", "127.0.0.1", nullptr, true},         // no port
    {"/?token=00112233445566778899aabbccddeeff", "127.0.0.1:43118", nullptr, true},   // another port
    {"/?token=00112233445566778899aabbccddeeff", "", nullptr, true},                  // no Host
    {"/?token=00112233445566778899aabbccddeeff", "127.0.0.1:43117", "http://evil.example", true},
    {"/?token=00112233445566778899aabbccddeeff", "127.0.0.1:43117", "null", true},  // a sandboxed page
    {"/?token=00112233445566778899aabbccddeeff", "127.0.0.1:43117", "", true},
    {"/?token=00112233445566778899aabbccddeeff", "127.0.0.1:43117", "https://127.0.0.1:43117", true},
    {"/?token=00112233445566778899aabbccddeeff", "127.0.0.1:43117", "http://127.0.0.1:43117/", true},
};

TEST(UiRequestTest, ServesOnlyItsOwnPageWithTheToken) {
  for (const RefusalCase& c : kRefusalCases) {
    UiTarget target;
    ASSERT_TRUE(ParseUiTarget(c.target, target)) << c.target;
    const std::string origin = c.origin ? c.origin : "";
    const std::string refusal = UiRefusal(kAddress, target, c.host, c.origin ? &origin : nullptr);
    EXPECT_EQ(!refusal.empty(), c.refused)
        << c.target << " Host " << c.host << " Origin " << (c.origin ? c.origin : "(none)") << ": " << refusal;
  }
}

struct TargetCase {
  const char* target;
  const char* path;
  const char* param;  // the value of "path"
};

// Paths of either system come through the query as they were typed.
const TargetCase kTargetCases[] = {
    {"/command?name=open&path=%2Fhome%2Fa%20b%2Fp.3cf", "/command", "/home/a b/p.3cf"},
    {"/command?path=C%3A%5Cproj%5Cp.3cf&name=open", "/command", "C:\\proj\\p.3cf"},
    {"/command?path=%E3%81%82.3cf", "/command", "\xE3\x81\x82.3cf"},  // UTF-8 of the page, not code page 932
    {"/command?path=a+b", "/command", "a b"},
    {"/command?path=x&path=y", "/command", "x"},
    {"/command?path=", "/command", ""},
    {"/command?path", "/command", ""},
    {"/a/../b?path=%2e%2e", "/a/../b", ".."},
};

TEST(UiRequestTest, DecodesTheQuery) {
  for (const TargetCase& c : kTargetCases) {
    UiTarget target;
    ASSERT_TRUE(ParseUiTarget(c.target, target)) << c.target;
    EXPECT_EQ(target.path, c.path) << c.target;
    ASSERT_EQ(target.params.count("path"), 1u) << c.target;
    EXPECT_EQ(target.params.at("path"), c.param) << c.target;
  }
}

TEST(UiRequestTest, RefusesATargetItCannotRead) {
  for (const char* bad : {"", "*", "http://127.0.0.1/", "/?path=%", "/?path=%4", "/?path=%zz", "/?%G0=1"}) {
    UiTarget target;
    EXPECT_FALSE(ParseUiTarget(bad, target)) << bad;
  }
}

}  // namespace
