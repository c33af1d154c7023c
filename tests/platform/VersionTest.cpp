// Version information of files, by file name.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "TempDir.h"
#include "windows.h"
#include "winpath.h"

namespace {

// Checks the reading of version information by file name, on libraries with known version
// resources and on files that have none. VersionBlock asks for the size and fills a block of that
// size; QueryText or a direct VerQueryValueA then looks up a backslash path in it. The values
// found are pointers into the block, so the block has to outlive them. The failure tests skip
// these helpers and look at the return value and the last error.
constexpr DWORD kFixedFileInfoSignature = 0xFEEF04BD;

// The version block of a file as GetFileVersionInfoA fills it; empty when there is none.
std::vector<BYTE> VersionBlock(const std::string& windowsPath) {
  // Starts at 1 so that the check below shows the call itself set it to 0.
  DWORD handle = 1;
  DWORD size = GetFileVersionInfoSizeA(windowsPath.c_str(), &handle);
  EXPECT_EQ(0u, handle);
  std::vector<BYTE> block(size);
  if (size > 0) {
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns one.
    EXPECT_TRUE(GetFileVersionInfoA(windowsPath.c_str(), 0, size, block.data()));
  }
  return block;
}

// The text of a value, or "(none)" when the query fails.
std::string QueryText(const std::vector<BYTE>& block, const char* path) {
  void* value = nullptr;
  UINT length = 0;
  // The marker keeps a missing value apart from an empty one: Comments exists and gives "",
  // SpecialBuild does not and gives "(none)".
  if (!VerQueryValueA(block.data(), path, &value, &length)) return "(none)";
  const char* text = static_cast<const char*>(value);
  // The length includes the terminating null: "3.4.5" has 5 characters and a length of 6.
  EXPECT_EQ(std::strlen(text) + 1, length) << path;
  return text;
}

TEST(VersionInfo, ReadsTheJapaneseBlockInCodePage932) {
  std::vector<BYTE> block = VersionBlock(NativePathToWin(TEST_LIBRARY));
  ASSERT_FALSE(block.empty());
  struct Case {
    const char* path;
    const char* text;
  };
  // The Japanese name is written in escapes throughout, even for bytes that are plain letters: a C
  // in place of \x43 would be taken as a further hex digit of the \x83 before it.
  const Case cases[] = {
      {"\\StringFileInfo\\041104b0\\ProductName", "\x8e\x8e\x8c\xb1\x83\x89\x83\x43\x83\x75\x83\x89\x83\x8a"},
      {"\\StringFileInfo\\041104b0\\FileVersion", "3.4.5"},
      {"\\StringFileInfo\\041104b0\\LegalCopyright", "(C) Tests"},
      {"\\StringFileInfo\\041104B0\\legalcopyright", "(C) Tests"},  // keys ignore case
      {"\\StringFileInfo\\041104b0\\Comments", ""},
      {"\\StringFileInfo\\041104b0\\SpecialBuild", "(none)"},
      {"\\StringFileInfo\\040904b0\\ProductName", "(none)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, QueryText(block, c.path)) << c.path;
  }
}

TEST(VersionInfo, TextsStayValidWhileTheBlockLives) {
  std::vector<BYTE> block = VersionBlock(NativePathToWin(TEST_LIBRARY));
  ASSERT_FALSE(block.empty());
  void* product = nullptr;
  void* version = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\041104b0\\ProductName", &product, &length));
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\041104b0\\FileVersion", &version, &length));
  // Asking for the product name again must leave the version text alone; one buffer reused for
  // every answer would have overwritten it.
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\041104b0\\ProductName", &product, &length));
  EXPECT_STREQ("3.4.5", static_cast<const char*>(version));
  // Seven characters of two bytes each in code page 932 make 14.
  EXPECT_EQ(14u, std::strlen(static_cast<const char*>(product)));
  // The text must lie inside the caller's block, which is why it lives as long as the block and
  // needs no freeing.
  EXPECT_GE(static_cast<BYTE*>(product), block.data());
  EXPECT_LT(static_cast<BYTE*>(product), block.data() + block.size());
}

TEST(VersionInfo, GivesTheFixedInfoAndTheTranslation) {
  std::vector<BYTE> block = VersionBlock(NativePathToWin(TEST_LIBRARY));
  ASSERT_FALSE(block.empty());
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &value, &length));
  // The fixed information is 13 DWORDs, 13 * 4 = 52 bytes, and this length has to hold before the
  // copy below reads that many.
  ASSERT_EQ(52u, length);
  DWORD fixed[13];
  std::memcpy(fixed, value, sizeof fixed);
  EXPECT_EQ(kFixedFileInfoSignature, fixed[0]);
  EXPECT_EQ(0x00030004u, fixed[2]);  // file version 3.4
  EXPECT_EQ(0x00050006u, fixed[3]);  // .5.6

  ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length));
  ASSERT_EQ(4u, length);
  // One pair of language and code page. 1200 is 0x04b0, so the pair spells the 041104b0 key used
  // in the string paths.
  WORD translation[2];
  std::memcpy(translation, value, sizeof translation);
  EXPECT_EQ(0x0411, translation[0]);
  EXPECT_EQ(1200, translation[1]);
}

// A query for a language the block lacks fails and does not fall back to the language that is
// there.
TEST(VersionInfo, AnEnglishOnlyBlockHasNothingForJapanese) {
  std::vector<BYTE> block = VersionBlock(NativePathToWin(ENGLISH_VERSION_LIBRARY));
  ASSERT_FALSE(block.empty());
  EXPECT_EQ("(none)", QueryText(block, "\\StringFileInfo\\041104b0\\ProductName"));
  EXPECT_EQ("English Only", QueryText(block, "\\StringFileInfo\\040904b0\\ProductName"));
}

TEST(VersionInfo, FilesWithoutVersionResourceHaveNone) {
  TempDir dir;
  dir.Write("plain.txt", "no sections here");
  struct Case {
    std::string path;
    DWORD error;
  };
  const Case cases[] = {
      {dir.Win("missing.dll"), ERROR_FILE_NOT_FOUND},
      {dir.Win("plain.txt"), ERROR_RESOURCE_DATA_NOT_FOUND},
      {NativePathToWin(LANGUAGE_LIBRARY_1033), ERROR_RESOURCE_DATA_NOT_FOUND},  // resources, but no version
      {dir.Win(""), ERROR_ACCESS_DENIED},                                       // a directory
  };
  for (const Case& c : cases) {
    // Two neighbouring cases expect the same error, so a code left by the first could pass for the
    // second's if it were not cleared.
    SetLastError(0);
    EXPECT_EQ(0u, GetFileVersionInfoSizeA(c.path.c_str(), nullptr)) << c.path;
    EXPECT_EQ(c.error, GetLastError()) << c.path;
    BYTE block[64];
    EXPECT_FALSE(GetFileVersionInfoA(c.path.c_str(), 0, sizeof block, block)) << c.path;
  }
}

#ifndef _WIN32
// A drive other than Z: has no native form.
TEST(VersionInfo_layer, AFileOnAnotherDriveIsNotFound) {
  SetLastError(0);
  EXPECT_EQ(0u, GetFileVersionInfoSizeA("C:\\Windows\\notepad.exe", nullptr));
  EXPECT_EQ(static_cast<DWORD>(ERROR_PATH_NOT_FOUND), GetLastError());
}
#endif

// A block shorter than GetFileVersionInfoSizeA asked for holds the
// information cut to it; what it still holds can be asked for.
TEST(VersionInfo, ABlockShorterThanAskedHoldsWhatFits) {
  std::string path = NativePathToWin(TEST_LIBRARY);
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  // The size was checked to be above 0, so this cannot wrap round. The missing byte is at the end,
  // while the fixed information lies near the start: 6 bytes of fields, 32 of key with its null
  // and 2 of padding put it at bytes 40 to 91.
  std::vector<BYTE> block(size - 1);
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size - 1, block.data()));
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &value, &length));
  ASSERT_EQ(52u, length);
  DWORD signature = 0;
  std::memcpy(&signature, value, sizeof signature);
  EXPECT_EQ(kFixedFileInfoSignature, signature);
}

}  // namespace
