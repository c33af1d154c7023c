// File attributes and times by Windows path.
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "fileidentity.h"
#include "filetimes.h"
#include "windows.h"

namespace {

// Checks file attributes, file times and file identity as seen through Windows paths. Tests that
// need real files write them through TempDir and pass Win's form of the name to the function under
// test. Times travel as a FileTimes pair in nanoseconds, and the expected values are first rounded
// down to kTimeResolution, since the platforms store them with different precision. A missing file
// is a plain failure result, with the reason read from GetLastError straight after the failing
// call.
TEST(GetFileAttributes, TellsDirectoriesFilesAndMissingOnes) {
  TempDir dir;
  dir.Write("sub/file.txt", "x");
  EXPECT_EQ(FILE_ATTRIBUTE_DIRECTORY, GetFileAttributesA(dir.Win("sub").c_str()));
  EXPECT_EQ(FILE_ATTRIBUTE_ARCHIVE, GetFileAttributesA(dir.Win("sub\\file.txt").c_str()));

  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(dir.Win("sub\\missing.txt").c_str()));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());
}

#ifndef _WIN32
// Only drive Z: has a native form: the layer has no other drive.
TEST(GetFileAttributes_layer, AnotherDriveIsNotThere) {
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("C:\\Windows"));
  EXPECT_EQ(ERROR_PATH_NOT_FOUND, GetLastError());
  // Equal spelling is not enough: a path that leads to no file is not the same file even as
  // itself.
  EXPECT_FALSE(IsSameFile("C:\\Windows", "C:\\Windows"));
}
#endif

// The file system keeps times to the nanosecond here, to 100 ns on Windows.
#ifdef _WIN32
constexpr long long kTimeResolution = 100;
#else
constexpr long long kTimeResolution = 1;
#endif

TEST(FileTimes, AreSetAndReadToTheNanosecond) {
  TempDir dir;
  dir.Write("file.txt", "x");
  std::string file = dir.Win("file.txt");
  // The two times differ and are not multiples of 100, so swapped fields or lost digits would
  // show.
  const FileTimes wanted = {1600000000123456789LL, 1700000000987654321LL};
  ASSERT_TRUE(WriteFileTimes(file.c_str(), &wanted));

  FileTimes read = {};
  ASSERT_TRUE(ReadFileTimes(file.c_str(), &read));
  // Rounds down to what the file system keeps: with a resolution of 100 the access time ends in
  // 700 and not 789, with 1 it is unchanged.
  EXPECT_EQ(wanted.access - wanted.access % kTimeResolution, read.access);
  EXPECT_EQ(wanted.modification - wanted.modification % kTimeResolution, read.modification);
}

TEST(FileTimes, FailForMissingFiles) {
  TempDir dir;
  FileTimes times = {1, 2};
  EXPECT_FALSE(ReadFileTimes(dir.Win("missing").c_str(), &times));
  EXPECT_FALSE(WriteFileTimes(dir.Win("missing").c_str(), &times));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());
}

TEST(IsSameFile, KnowsAFileByEverySpelling) {
  TempDir dir;
  dir.Write("sub/file.txt", "x");
  // Has the same content as file.txt, so comparing contents would wrongly match the two.
  dir.Write("sub/other.txt", "x");
  const std::string file = dir.Win("sub/file.txt");
  EXPECT_TRUE(IsSameFile(file.c_str(), file.c_str()));
  // The second path goes into sub, stays there, goes up and comes down again, so the texts differ
  // while the file is the same.
  EXPECT_TRUE(IsSameFile(file.c_str(), (dir.Win("sub") + "\\.\\..\\sub\\file.txt").c_str()));
  EXPECT_FALSE(IsSameFile(file.c_str(), dir.Win("sub/other.txt").c_str()));
  EXPECT_FALSE(IsSameFile(file.c_str(), dir.Win("sub/missing.txt").c_str()));
  EXPECT_FALSE(IsSameFile(file.c_str(), nullptr));
}

#ifndef _WIN32
// Under Wine the C++ library cannot make a link.
TEST(IsSameFile, KnowsAFileThroughALink) {
  TempDir dir;
  dir.Write("sub/file.txt", "x");
  // The link is to the directory, so the file is reached through a linked parent and is no link
  // itself.
  std::filesystem::create_directory_symlink(dir.Native("sub"), dir.Native("link"));
  EXPECT_TRUE(IsSameFile(dir.Win("sub/file.txt").c_str(), dir.Win("link/file.txt").c_str()));
  EXPECT_TRUE(IsSameFile(dir.Win("sub").c_str(), dir.Win("link").c_str()));
}
#endif

}  // namespace
