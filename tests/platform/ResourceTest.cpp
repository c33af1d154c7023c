// Finding resources and loading strings in the ANSI code page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "LoadedLibrary.h"
#include "windows.h"

namespace {

// Looks up bitmaps and strings in small libraries and checks what the find, load and string
// functions give back. The fixture opens its library for each test, and each of its tests first
// asserts that the module is there, because a null module would mean the running program to these
// calls. A lookup yields an HRSRC, which is good only together with the module it came from;
// LoadStringA goes from a number straight to text in code page 932.
class TestLibraryResources : public testing::Test {
protected:
  LoadedLibrary library{TEST_LIBRARY};
  // Must stay below library: members are initialised in this order, and this one reads the handle
  // out of it.
  HMODULE module = library.module;
};

TEST_F(TestLibraryResources, FindsByIdByNameAndByNumberText) {
  ASSERT_NE(nullptr, module);
  HRSRC byId = FindResourceA(module, MAKEINTRESOURCEA(20), RT_BITMAP);
  ASSERT_NE(nullptr, byId);
  EXPECT_EQ(byId, FindResourceA(module, "#20", RT_BITMAP));
  EXPECT_EQ(byId, FindResourceA(module, "#20x", RT_BITMAP));  // what follows the number is not read
  HRSRC byName = FindResourceA(module, "named_bitmap", RT_BITMAP);
  ASSERT_NE(nullptr, byName);
  EXPECT_NE(byId, byName);

  // Both are the same bitmap file: the same bytes.
  ASSERT_EQ(SizeofResource(module, byId), SizeofResource(module, byName));
  EXPECT_EQ(0, std::memcmp(LockResource(LoadResource(module, byId)), LockResource(LoadResource(module, byName)),
                           SizeofResource(module, byId)));
}

TEST_F(TestLibraryResources, TellsAMissingTypeFromAMissingName) {
  ASSERT_NE(nullptr, module);
  // Bitmaps exist but number 21 does not, so the name is at fault; no dialog exists at all, so
  // below it is the type.
  EXPECT_EQ(nullptr, FindResourceA(module, MAKEINTRESOURCEA(21), RT_BITMAP));
  EXPECT_EQ(ERROR_RESOURCE_NAME_NOT_FOUND, GetLastError());
  EXPECT_EQ(nullptr, FindResourceA(module, MAKEINTRESOURCEA(1), RT_DIALOG));
  EXPECT_EQ(ERROR_RESOURCE_TYPE_NOT_FOUND, GetLastError());
}

TEST_F(TestLibraryResources, PrefersTheAskedLanguage) {
  ASSERT_NE(nullptr, module);
  const char* block = MAKEINTRESOURCEA(100 / 16 + 1);
  HRSRC japanese = FindResourceExA(module, RT_STRING, block, 0x0411);
  HRSRC english = FindResourceExA(module, RT_STRING, block, 0x0409);
  ASSERT_NE(nullptr, japanese);
  ASSERT_NE(nullptr, english);
  EXPECT_NE(japanese, english);
  // A language the module lacks is not found.
  SetLastError(0);
  EXPECT_EQ(nullptr, FindResourceExA(module, RT_STRING, block, 0x0407));
  EXPECT_EQ(static_cast<DWORD>(ERROR_RESOURCE_LANG_NOT_FOUND), GetLastError());
}

#ifndef _WIN32
// The layer's choice: a resource loads only through the module it was found
// in. Win32's HRSRC points into the module's image and loads through any.
using TestLibraryResources_layer = TestLibraryResources;
TEST_F(TestLibraryResources_layer, ResourcesOfOneModuleDoNotLoadThroughAnother) {
  ASSERT_NE(nullptr, module);
  HRSRC bitmap = FindResourceA(module, MAKEINTRESOURCEA(20), RT_BITMAP);
  LoadedLibrary other(LANGUAGE_LIBRARY_1033);
  ASSERT_NE(nullptr, other.module);
  EXPECT_EQ(nullptr, LoadResource(other.module, bitmap));
  EXPECT_EQ(0u, SizeofResource(other.module, bitmap));
}

// The layer answers 0 for no buffer; Win32 documents none (Wine writes to it).
TEST_F(TestLibraryResources_layer, AStringIntoNoBufferLoadsNothing) {
  ASSERT_NE(nullptr, module);
  EXPECT_EQ(0, LoadStringA(module, 100, nullptr, 8));
}
#endif

TEST_F(TestLibraryResources, LoadsStringsInCodePage932) {
  ASSERT_NE(nullptr, module);
  struct Case {
    UINT id;
    const char* text;
  };
  // The numbers 111 and 112 lie on either side of a block boundary. Lengths are in bytes: the
  // first text has three letters and two double-byte characters, so 7.
  const Case cases[] = {
      {100, "BLE\x90\xdd\x92\xe8"},  // "BLE設定"
      {101, "Error: File %s\nMessage: %s"},
      {111, "last of its block"},
      {112, "first of the next"},
  };
  for (const Case& c : cases) {
    char buffer[256];
    EXPECT_EQ(static_cast<int>(std::strlen(c.text)), LoadStringA(module, c.id, buffer, sizeof buffer)) << c.id;
    EXPECT_STREQ(c.text, buffer) << c.id;
  }
}

TEST_F(TestLibraryResources, TruncatesStringsWithoutSplittingACharacter) {
  ASSERT_NE(nullptr, module);
  struct Case {
    int bufferMax;
    const char* text;
  };
  // bufferMax counts the terminator: 6 leaves 5 bytes, enough for BLE and one double-byte
  // character.
  const Case cases[] = {
      {1, ""},
      {4, "BLE"},
      {5, "BLE"},  // the first half of 設 would not be a character
      {6, "BLE\x90\xdd"},
      {8, "BLE\x90\xdd\x92\xe8"},
  };
  for (const Case& c : cases) {
    char buffer[16];
    // Without the fill, a chance zero byte could pass for the terminator.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(static_cast<int>(std::strlen(c.text)), LoadStringA(module, 100, buffer, c.bufferMax)) << c.bufferMax;
    EXPECT_STREQ(c.text, buffer) << c.bufferMax;
  }
}

TEST_F(TestLibraryResources, MissingStringsLoadAsEmpty) {
  ASSERT_NE(nullptr, module);
  const UINT missing[] = {102, 110, 113, 5000};  // in blocks that exist, and in one that does not
  for (UINT id : missing) {
    char buffer[8] = "x";
    EXPECT_EQ(0, LoadStringA(module, id, buffer, sizeof buffer)) << id;
    EXPECT_STREQ("", buffer) << id;
  }
}

TEST(LanguageLibrary, TheEnglishLibraryOfTheBuildHoldsItsStrings) {
  LoadedLibrary library(LANGUAGE_LIBRARY_1033);
  ASSERT_NE(nullptr, library.module) << LANGUAGE_LIBRARY_1033;
  char buffer[256];
  EXPECT_EQ(7, LoadStringA(library.module, 106, buffer, sizeof buffer));
  EXPECT_STREQ("Success", buffer);
  EXPECT_GT(LoadStringA(library.module, 102, buffer, sizeof buffer), 0);
  EXPECT_STREQ("Error: File %s\nMessage: %s", buffer);
}

}  // namespace
