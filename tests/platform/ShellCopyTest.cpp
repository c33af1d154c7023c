// The layer's own choices in the shell's copy; the plug-in's tests check
// what it shares with Windows.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "filetimes.h"
#include "shellapi.h"
#include "winmodule.h"

namespace {

namespace fs = std::filesystem;

int ShellOperation(const TempDir& dir, UINT function, const std::string& from, const std::string& to) {
  const std::string source = dir.Win(from) + '\0';
  const std::string destination = dir.Win(to) + '\0';
  SHFILEOPSTRUCTA operation = {};
  operation.wFunc = function;
  operation.pFrom = source.c_str();
  operation.pTo = destination.c_str();
  operation.fFlags = FOF_MULTIDESTFILES | FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
  return SHFileOperationA(&operation);
}

TEST(SHFileOperation, PerformsOnlyTheCopy) {
  TempDir dir;
  dir.Write("tree/a.h", "a");
  const UINT kMove = 1;
  EXPECT_EQ(ShellOperation(dir, kMove, "tree", "moved"), static_cast<int>(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(fs::exists(dir.Native("moved")));
  EXPECT_TRUE(fs::exists(dir.Native("tree/a.h")));
  EXPECT_EQ(SHFileOperationA(nullptr), static_cast<int>(ERROR_INVALID_PARAMETER));
}

// The layer keeps the times of directories too; Wine's copy gives a copied
// directory the time it was made.
TEST(SHFileOperation, KeepsTheTimesOfTheDirectories) {
  TempDir dir;
  dir.Write("tree/sub/b.h", "b");
  const FileTimes past = {1600000000123456789LL, 1600000100987654321LL};
  ASSERT_TRUE(WriteFileTimes(dir.Win("tree/sub").c_str(), &past));
  ASSERT_EQ(ShellOperation(dir, FO_COPY, "tree", "copy"), 0);
  FileTimes copied{};
  ASSERT_TRUE(ReadFileTimes(dir.Win("copy/sub").c_str(), &copied));
  EXPECT_EQ(copied.modification, past.modification);
}

// Windows follows a directory link as it follows any directory. The layer
// does too, except where the link names a directory that holds what is
// being copied or the destination: that copy would never end (it used to
// run until the path was too long). Such a link is copied as a link, which
// keeps the tree as it is; skipping it would drop a part of the tree.
TEST(SHFileOperation, CopiesALinkThatWouldRecurseAsALink) {
  TempDir dir;
  dir.Write("tree/a.h", "a");
  dir.Write("lib/b.h", "b");
  fs::create_directories(dir.Native("out"));
  fs::create_directory_symlink("..", dir.Native("tree/loop"));
  fs::create_directory_symlink(dir.Native("lib"), dir.Native("tree/lib"));
  fs::create_directory_symlink(dir.Native("out"), dir.Native("tree/out"));
  ASSERT_EQ(ShellOperation(dir, FO_COPY, "tree", "out/copy"), 0);
  EXPECT_TRUE(fs::is_regular_file(dir.Native("out/copy/a.h")));
  EXPECT_EQ(fs::read_symlink(dir.Native("out/copy/loop")), "..");
  EXPECT_EQ(fs::read_symlink(dir.Native("out/copy/out")), dir.Native("out"));
  EXPECT_FALSE(fs::is_symlink(dir.Native("out/copy/lib"))) << "a link that does not recurse is followed";
  EXPECT_TRUE(fs::is_regular_file(dir.Native("out/copy/lib/b.h")));
}

// A destination inside the source is found through a link in its spelling.
TEST(SHFileOperation, RefusesADestinationInsideTheSourceThroughALink) {
  TempDir dir;
  dir.Write("tree/a.h", "a");
  fs::create_directory_symlink(dir.Native("tree"), dir.Native("alias"));
  EXPECT_EQ(ShellOperation(dir, FO_COPY, "tree", "alias/out"), 0x76);
  EXPECT_FALSE(fs::exists(dir.Native("tree/out")));
}

// The text FormatMessageA gives for an error.
std::string SystemText(DWORD error) {
  char text[256] = {};
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                      text, sizeof text, nullptr);
  return std::string(text, length);
}

// A failed copy's result is the last error, whose text is the system's reason.
TEST(SHFileOperation, AFailureSaysWhyThroughTheLastError) {
  TempDir dir;
  dir.Write("tree/a.h", "a");
  dir.Write("file", "not a directory");
  const struct {
    const char* from;
    const char* to;
    DWORD result;
    int reason;
  } cases[] = {
      {"none", "copy", ERROR_FILE_NOT_FOUND, ENOENT},
      {"tree", "file/copy", ERROR_ACCESS_DENIED, ENOTDIR},
  };
  for (const auto& c : cases) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(ShellOperation(dir, FO_COPY, c.from, c.to), static_cast<int>(c.result)) << c.from;
    EXPECT_EQ(GetLastError(), c.result) << c.from;
    EXPECT_EQ(SystemText(c.result), std::strerror(c.reason)) << c.from;
  }
}

}  // namespace
