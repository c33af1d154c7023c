// Version information of files, by file name.
#include <elf.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "ReadAll.h"
#include "TempDir.h"
#include "windows.h"
#include "winpath.h"

namespace {

constexpr DWORD kFixedFileInfoSignature = 0xFEEF04BD;

// The version block of a file as GetFileVersionInfoA fills it; empty when there is none.
std::vector<BYTE> VersionBlock(const std::string& windowsPath) {
  DWORD handle = 1;
  DWORD size = GetFileVersionInfoSizeA(windowsPath.c_str(), &handle);
  EXPECT_EQ(0u, handle);
  std::vector<BYTE> block(size);
  if (size > 0) {
    EXPECT_TRUE(GetFileVersionInfoA(windowsPath.c_str(), 0, size, block.data()));
  }
  return block;
}

// The text of a value, or "(none)" when the query fails.
std::string QueryText(const std::vector<BYTE>& block, const char* path) {
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), path, &value, &length)) return "(none)";
  const char* text = static_cast<const char*>(value);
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
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\041104b0\\ProductName", &product, &length));
  EXPECT_STREQ("3.4.5", static_cast<const char*>(version));
  EXPECT_EQ(14u, std::strlen(static_cast<const char*>(product)));
  EXPECT_GE(static_cast<BYTE*>(product), block.data());
  EXPECT_LT(static_cast<BYTE*>(product), block.data() + block.size());
}

TEST(VersionInfo, GivesTheFixedInfoAndTheTranslation) {
  std::vector<BYTE> block = VersionBlock(NativePathToWin(TEST_LIBRARY));
  ASSERT_FALSE(block.empty());
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &value, &length));
  ASSERT_EQ(52u, length);
  DWORD fixed[13];
  std::memcpy(fixed, value, sizeof fixed);
  EXPECT_EQ(kFixedFileInfoSignature, fixed[0]);
  EXPECT_EQ(0x00030004u, fixed[2]);  // file version 3.4
  EXPECT_EQ(0x00050006u, fixed[3]);  // .5.6

  ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length));
  ASSERT_EQ(4u, length);
  WORD translation[2];
  std::memcpy(translation, value, sizeof translation);
  EXPECT_EQ(0x0411, translation[0]);
  EXPECT_EQ(1200, translation[1]);
}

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
      {dir.Win("plain.txt"), ERROR_RESOURCE_TYPE_NOT_FOUND},
      {NativePathToWin(LANGUAGE_LIBRARY_1033), ERROR_RESOURCE_TYPE_NOT_FOUND},  // resources, but no version
      {dir.Win(""), ERROR_RESOURCE_TYPE_NOT_FOUND},                            // a directory
      {"C:\\Windows\\notepad.exe", ERROR_PATH_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_EQ(0u, GetFileVersionInfoSizeA(c.path.c_str(), nullptr)) << c.path;
    EXPECT_EQ(c.error, GetLastError()) << c.path;
    BYTE block[64];
    EXPECT_FALSE(GetFileVersionInfoA(c.path.c_str(), 0, sizeof block, block)) << c.path;
  }
}

TEST(VersionInfo, ABlockShorterThanAskedIsRefused) {
  std::string path = NativePathToWin(TEST_LIBRARY);
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> block(size - 1);
  EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, size - 1, block.data()));
  EXPECT_EQ(ERROR_INSUFFICIENT_BUFFER, GetLastError());
}

// Copies of the test library, damaged in one place each.
class DamagedLibrary : public testing::Test {
protected:
  void SetUp() override {
    original = ReadAll(TEST_LIBRARY);
    ASSERT_GT(original.size(), sizeof(Elf64_Ehdr));
    ASSERT_TRUE(original[EI_CLASS] == ELFCLASS32 || original[EI_CLASS] == ELFCLASS64);
    const char key[] = "V\0S\0_\0V\0E\0R\0S\0I\0O\0N\0_\0I\0N\0F\0O\0";
    size_t found = original.find(std::string(key, sizeof key - 1));
    ASSERT_NE(std::string::npos, found);
    versionNode = found - 6;
    entryHeader = versionNode - 0x20;  // the .res entry: sizes, ordinal type and name, fields
  }

  template <class T>
  static void Put(std::string* bytes, size_t offset, T value) {
    std::memcpy(&(*bytes)[offset], &value, sizeof value);
  }

  // Writes a field of the ELF header, of either class, with a value of the field's width.
  template <class Field32, class Field64>
  static void PutHeaderField(std::string* bytes, Field32 Elf32_Ehdr::*field32, Field64 Elf64_Ehdr::*field64,
                             uint64_t value) {
    if ((*bytes)[EI_CLASS] == ELFCLASS32) {
      Elf32_Ehdr header;
      std::memcpy(&header, bytes->data(), sizeof header);
      header.*field32 = static_cast<Field32>(value);
      std::memcpy(&(*bytes)[0], &header, sizeof header);
    } else {
      Elf64_Ehdr header;
      std::memcpy(&header, bytes->data(), sizeof header);
      header.*field64 = static_cast<Field64>(value);
      std::memcpy(&(*bytes)[0], &header, sizeof header);
    }
  }

  DWORD VersionSizeOf(const std::string& bytes) {
    std::string path = dir.Write("damaged.dll", bytes);
    return GetFileVersionInfoSizeA(NativePathToWin(path).c_str(), nullptr);
  }

  TempDir dir;
  std::string original;
  size_t versionNode = 0;
  size_t entryHeader = 0;
};

TEST_F(DamagedLibrary, HasNoVersionInformation) {
  struct Damage {
    const char* what;
    void (*apply)(std::string* bytes, size_t versionNode, size_t entryHeader);
  };
  const Damage damages[] = {
      {"cut inside the ELF header", [](std::string* b, size_t, size_t) { b->resize(40); }},
      {"cut before the section table", [](std::string* b, size_t, size_t) { b->resize(b->size() / 2); }},
      {"section table past the end",
       [](std::string* b, size_t, size_t) { PutHeaderField(b, &Elf32_Ehdr::e_shoff, &Elf64_Ehdr::e_shoff, ~0xFFFFull); }},
      {"section entries too small",
       [](std::string* b, size_t, size_t) { PutHeaderField(b, &Elf32_Ehdr::e_shentsize, &Elf64_Ehdr::e_shentsize, 8); }},
      {"names index out of the table",
       [](std::string* b, size_t, size_t) { PutHeaderField(b, &Elf32_Ehdr::e_shstrndx, &Elf64_Ehdr::e_shstrndx, 0xFEFF); }},
      {"resource data larger than the image",
       [](std::string* b, size_t, size_t entry) { Put<uint32_t>(b, entry, 0x7FFFFFF0u); }},
      {"resource header larger than the image",
       [](std::string* b, size_t, size_t entry) { Put<uint32_t>(b, entry + 4, 0xFFFFFFF0u); }},
      {"version root longer than its resource",
       [](std::string* b, size_t node, size_t) { Put<uint16_t>(b, node, 0xFFFF); }},
  };
  for (const Damage& damage : damages) {
    std::string bytes = original;
    damage.apply(&bytes, versionNode, entryHeader);
    EXPECT_EQ(0u, VersionSizeOf(bytes)) << damage.what;
  }
}

TEST_F(DamagedLibrary, AVersionRootTooShortForItsKeyAnswersNoQuery) {
  std::string bytes = original;
  Put<uint16_t>(&bytes, versionNode, 12);
  DWORD size = VersionSizeOf(bytes);
  ASSERT_EQ(24u, size);
  std::vector<BYTE> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(dir.Win("damaged.dll").c_str(), 0, size, block.data()));
  void* value = nullptr;
  UINT length = 0;
  EXPECT_FALSE(VerQueryValueA(block.data(), "\\", &value, &length));
  EXPECT_EQ(nullptr, value);
}

}  // namespace
