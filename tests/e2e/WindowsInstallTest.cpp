// cmake --install of the Windows build: one folder, oruhost.exe with every
// DLL it loads beside it, runnable under Wine wherever the folder is moved.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "CliRunner.h"

namespace {

namespace fs = std::filesystem;

TEST(WindowsInstallTest, OneFolderThatRunsWhereverItIsMoved) {
  TempDir dir;
  const std::string folder = dir.Native("Wisp");
  const CliRun installed =
      RunCommand(dir, ShellQuoted(CMAKE_COMMAND), {"--install", WINDOWS_BUILD_DIR, "--prefix", folder}, "", "C");
  ASSERT_EQ(installed.status, 0) << installed.out << installed.err;
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names,
            std::set<std::string>({"oruhost.exe", "Wisp.dll", "Wisp.1033.dll", "libplatform.dll", "lua5.1.dll",
                                   "lua5.1-filesystem.dll", "libstdc++-6.dll", "libgcc_s_dw2-1.dll",
                                   "libwinpthread-1.dll", "WispPlugin.xml", "cfg", "gen", "root", "samples", "doc"}));

  // Without the session's path to the compiler's runtime: the folder's own DLLs.
  fs::rename(folder, dir.Native("moved Wisp"));
  const CliRun check =
      RunCommand(dir, "env -u WINEPATH " + ShellQuoted(WINE),
                 {dir.Win("moved Wisp/oruhost.exe"), "check", dir.Win("moved Wisp/samples/ble_demo.3cf")});
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  EXPECT_THAT(check.out, testing::HasSubstr("= CheckSettings true\n"));
}

}  // namespace
