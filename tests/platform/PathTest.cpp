// Windows paths mapped to native ones and back.
#include <gtest/gtest.h>

#include "winpath.h"

namespace {

struct PathCase {
  const char* windows;
  const char* native;
};

TEST(WinPathToNative, MapsDriveZToTheRootAndOtherDrivesToNothing) {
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
    EXPECT_EQ(c.native, WinPathToNative(NativePathToWin(c.native))) << "round trip of " << c.native;
  }
}

}  // namespace
