// File attributes and times by Windows path.
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "fileidentity.h"
#include "filetimes.h"
#include "windows.h"

namespace {

TEST(GetFileAttributes, TellsDirectoriesFilesAndMissingOnes) {
  TempDir dir;
  dir.Write("sub/file.txt", "x");
  EXPECT_EQ(FILE_ATTRIBUTE_DIRECTORY, GetFileAttributesA(dir.Win("sub").c_str()));
  EXPECT_EQ(FILE_ATTRIBUTE_NORMAL, GetFileAttributesA(dir.Win("sub\\file.txt").c_str()));

  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(dir.Win("sub\\missing.txt").c_str()));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("C:\\Windows"));
  EXPECT_EQ(ERROR_PATH_NOT_FOUND, GetLastError());
}

TEST(FileTimes, AreSetAndReadToTheNanosecond) {
  TempDir dir;
  dir.Write("file.txt", "x");
  std::string file = dir.Win("file.txt");
  const FileTimes wanted = {1600000000123456789LL, 1700000000987654321LL};
  ASSERT_TRUE(WriteFileTimes(file.c_str(), &wanted));

  FileTimes read = {};
  ASSERT_TRUE(ReadFileTimes(file.c_str(), &read));
  EXPECT_EQ(wanted.access, read.access);
  EXPECT_EQ(wanted.modification, read.modification);
}

TEST(FileTimes, FailForMissingFiles) {
  TempDir dir;
  FileTimes times = {1, 2};
  EXPECT_FALSE(ReadFileTimes(dir.Win("missing").c_str(), &times));
  EXPECT_FALSE(WriteFileTimes(dir.Win("missing").c_str(), &times));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());
}

TEST(IsSameFile, KnowsAFileByEverySpellingAndLink) {
  TempDir dir;
  dir.Write("sub/file.txt", "x");
  dir.Write("sub/other.txt", "x");
  std::filesystem::create_directory_symlink(dir.Native("sub"), dir.Native("link"));
  const std::string file = dir.Win("sub/file.txt");
  EXPECT_TRUE(IsSameFile(file.c_str(), file.c_str()));
  EXPECT_TRUE(IsSameFile(file.c_str(), (dir.Win("sub") + "\\.\\..\\sub\\file.txt").c_str()));
  EXPECT_TRUE(IsSameFile(file.c_str(), dir.Win("link/file.txt").c_str()));
  EXPECT_TRUE(IsSameFile(dir.Win("sub").c_str(), dir.Win("link").c_str()));
  EXPECT_FALSE(IsSameFile(file.c_str(), dir.Win("sub/other.txt").c_str()));
  EXPECT_FALSE(IsSameFile(file.c_str(), dir.Win("sub/missing.txt").c_str()));
  EXPECT_FALSE(IsSameFile(file.c_str(), nullptr));
  EXPECT_FALSE(IsSameFile("C:\\Windows", "C:\\Windows"));
}

}  // namespace
