// Whether a path the plug-in writes to stays inside its directory, as each
// system resolves it: the same table runs here and under Wine.
#include <gtest/gtest.h>

#include <string>

#include "winpath.h"

namespace {

const char kDirectory[] = "Z:\\w\\out";

struct WithinCase {
  const char* name;  // joined to the directory with a backslash
  bool linux;
  bool windows;
};

#ifdef _WIN32
bool Expected(const WithinCase& c) { return c.windows; }
#else
bool Expected(const WithinCase& c) { return c.linux; }
#endif

TEST(WinPathIsWithin, NamesJoinedToTheDirectory) {
  const WithinCase cases[] = {
      {"core0", true, true},
      {"core0\\wisp_config.h", true, true},
      {"a/b", true, true},
      {"a\\..\\b", true, true},
      {"", true, true},
      {".", true, true},
      {"/x", true, true},
      {"\\\\server\\x", true, true},
      // A drive after the first name is a name (one the system refuses to make).
      {"C:\\x", true, true},
      {"Z:\\x", true, true},
      {"..", false, false},
      {"..\\..", false, false},
      {"..\\x", false, false},
      {"../x", false, false},
      {"a\\..\\..\\x", false, false},
      {"core0/../../x", false, false},
      {"\\//../:", false, false},
      {"..\\..\\..\\..\\..\\..\\..\\etc", false, false},
      {"a/..\\..\\x", false, false},
      // Out and back in: on Linux ".." follows a link, Windows takes it by the name.
      {"..\\out\\x", false, true},
      // 表 is 0x95 0x5C: its second byte separates nothing.
      {"\x95\x5C..", true, true},
      {"\x95\x5C..\\..", true, true},
      {"\x95\x5C\\..\\..", false, false},
      {"\x95\x5C\\..", true, true},
      // So is the second byte of a pair that names no character.
      {"\x85\x5C..\\..", true, true},
      // Windows drops trailing dots and spaces and knows its devices.
      {"x. ", true, true},
      {".. ", true, true},
      {"...", true, true},
      {"...\\x", true, false},
      {"CON", true, false},
      {"x\\nul.txt", true, false},
  };
  for (const WithinCase& c : cases)
    EXPECT_EQ(Expected(c), WinPathIsWithin(std::string(kDirectory) + "\\" + c.name, kDirectory)) << "for " << c.name;
}

TEST(WinPathIsWithin, WholePaths) {
  struct WholeCase {
    const char* path;
    const char* directory;
    bool within;
  };
  const WholeCase cases[] = {
      {"Z:\\w\\out", "Z:\\w\\out", true},
      {"Z:\\w\\out\\x", "Z:\\w\\out\\", true},
      {"z:\\w\\out\\x", "Z:\\w\\out", true},
      {"Z:\\w\\outer\\x", "Z:\\w\\out", false},
      {"Z:\\w", "Z:\\w\\out", false},
      {"Z:\\w\\a\\..\\out\\x", "Z:\\w\\out", true},
      {"Z:\\x", "Z:\\", true},
      {"C:\\w\\out\\x", "Z:\\w\\out", false},
      {"", "Z:\\w\\out", false},
  };
  for (const WholeCase& c : cases)
    EXPECT_EQ(c.within, WinPathIsWithin(c.path, c.directory)) << c.path << " in " << c.directory;
}

}  // namespace
