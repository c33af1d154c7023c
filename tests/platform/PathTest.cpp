// Windows paths mapped to native ones and back.
#include <gtest/gtest.h>

#include "wincodepage.h"
#include "winpath.h"

namespace {

// Tables of path pairs, run through WinPathToNative, NativePathToWin or both. The Windows form
// comes first and is in code page 932, the native form is in UTF-8. Plain ASCII paths test the
// drive and separator rules, Japanese ones the conversion between the encodings, and the last test
// the lead bytes that splitting a code page 932 path depends on.
struct PathCase {
  const char* windows;
  const char* native;
};

TEST(WinPathToNative, MapsDriveZToTheRootAndOtherDrivesToNothing) {
  // The drive letter may have either case, both kinds of slash separate, and "Z:tmp" counts from
  // the root. Paths without a drive stay relative. An empty result means no native counterpart,
  // except for the empty path itself.
  const PathCase cases[] = {
      {"Z:\\tmp\\out\\wisp_cfg", "/tmp/out/wisp_cfg"},
      {"z:\\tmp\\a.txt", "/tmp/a.txt"},
      {"Z:\\", "/"},
      {"Z:", "/"},
      {"Z:tmp", "/tmp"},
      {"Z:/tmp/mixed\\seps", "/tmp/mixed/seps"},
      {"gen\\wisp_config.h.lua", "gen/wisp_config.h.lua"},
      {"Wisp.dll", "Wisp.dll"},
      {"", ""},
      {"C:\\Plugins\\Wisp.dll", ""},
      {"c:\\x", ""},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(c.native, WinPathToNative(c.windows)) << "for " << c.windows;
  }
}

TEST(NativePathToWin, GivesAbsolutePathsDriveZ) {
  const PathCase cases[] = {
      {"Z:\\tmp\\out\\wisp_cfg", "/tmp/out/wisp_cfg"},
      {"Z:\\", "/"},
      {"gen\\wisp_core.c.lua", "gen/wisp_core.c.lua"},
      {"", ""},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(c.windows, NativePathToWin(c.native)) << "for " << c.native;
    // Checked from the native side, because several Windows spellings, such as "Z:" and "Z:\",
    // share one native path.
    EXPECT_EQ(c.native, WinPathToNative(NativePathToWin(c.native))) << "round trip of " << c.native;
  }
}

// 表 and ソ end in the byte of the backslash; プロジェクト is all double-byte.
TEST(PathCodePages, WindowsPathsAreCodePage932AndNativeOnesUtf8) {
  const PathCase cases[] = {
      {"Z:\\tmp\\\x95\x5C\\a.txt", "/tmp/\xE8\xA1\xA8/a.txt"},
      {"Z:\\tmp\\\x83\x5C", "/tmp/\xE3\x82\xBD"},
      {"Z:\\\x83\x76\x83\x8D\x83\x57\x83\x46\x83\x4E\x83\x67\\p.3cf",
       "/\xE3\x83\x97\xE3\x83\xAD\xE3\x82\xB8\xE3\x82\xA7\xE3\x82\xAF\xE3\x83\x88/p.3cf"},
      {"gen\\\x95\x5C.lua", "gen/\xE8\xA1\xA8.lua"},
  };
  for (const PathCase& c : cases) {
    // Separators have to be found character by character. In the first row the byte 5C after 95
    // belongs to the character; replacing it with a slash would break the name in two.
    EXPECT_EQ(c.native, WinPathToNative(c.windows)) << "for " << c.windows;
    EXPECT_EQ(c.windows, NativePathToWin(c.native)) << "for " << c.native;
  }
  // A character code page 932 cannot hold (above U+FFFF: two UTF-16 units).
  EXPECT_EQ("Z:\\tmp\\??.txt", NativePathToWin("/tmp/\xF0\x9F\x98\x80.txt"));
}

TEST(PathCodePages, LeadBytesOfCodePage932) {
  // Both edges of the two lead byte ranges, 81 to 9F and E0 to FC, with neighbours outside them.
  // The bytes between the ranges include the one-byte half-width kana.
  const std::pair<BYTE, BOOL> cases[] = {{0x5C, FALSE}, {0x80, FALSE}, {0x81, TRUE}, {0x9F, TRUE}, {0xA0, FALSE},
                                         {0xDF, FALSE}, {0xE0, TRUE},  {0xFC, TRUE}, {0xFD, FALSE}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.second, IsDBCSLeadByte(c.first)) << int(c.first);
    EXPECT_EQ(c.second, IsDBCSLeadByteEx(CP_SHIFT_JIS, c.first)) << int(c.first);
    // UTF-8 is not a double-byte code page, so no byte counts as a lead byte there.
    EXPECT_FALSE(IsDBCSLeadByteEx(CP_UTF8, c.first));
  }
}

}  // namespace
