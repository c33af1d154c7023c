// The plug-in's resource script as compiled: texts, icon, bitmap and version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadedLibrary.h"
#include "resources/resource.h"
#include "windows.h"
#include "winpath.h"

namespace {

// Loads the built plug-in library and checks what its resources hold, in three tests that share no
// results. The fixture opens the library anew for each test; the string and image tests read
// through its module handle, while the version test reads the file by its path. Expected strings
// are written in UTF-8 and pass through UTF-16 into the ANSI code page, because LoadStringA
// answers in that code page.
std::string Utf8ToAnsi(const std::string& utf8) {
  // With no output buffer the call only counts the UTF-16 units needed; the second call fills a
  // buffer of just that size. The length passed leaves out the terminator, so the counts do too.
  int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::basic_string<WCHAR> wide(static_cast<size_t>(units), 0);
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &wide[0], units);
  int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), units, &ansi[0], bytes, nullptr, nullptr);
  return ansi;
}

class PluginResources : public testing::Test {
protected:
  LoadedLibrary library{PLUGIN_RESOURCES};
  // Members are initialised in the order of declaration, so library must stay above module.
  HMODULE module = library.module;
};

TEST_F(PluginResources, StringTableHoldsTheJapaneseTexts) {
  ASSERT_NE(nullptr, module);
  struct Case {
    UINT id;
    const char* utf8;
  };
  const Case cases[] = {
      {IDS_SHORT_NAME, "BLE"},
      {IDS_FORM_NAME, "BLE設定"},
      {IDS_DEFINITION_FILE_ERROR, "Error: File %s\nMessage: %s"},
      {IDS_CLEAR_SETTINGS_QUESTION, "Wispに関する設定はすべてクリアされますが、よろしいですか？"},
      {IDS_TASK_PRIORITY_CHECK, "ID_BLE_SDIO_TSK, ID_BLE_CTL_TSK, ID_BLE_SM_TSKの優先度を同値にしてください。"},
      {IDS_MEMPOOL_PARAMETER_CHECK, "ID_BLE_EVT_MPFのメモリブロック以外のパラメータを変更しないでください。"},
      {IDS_SUCCESS, "成功"},
      {IDS_FAILURE, "失敗"},
      {IDS_MEMPOOL_BLOCK_COUNT_CHECK, "ID_BLE_EVT_MPFのメモリブロック数を6未満に設定しないでください。"},
  };
  for (const Case& c : cases) {
    // A text that does not fit would be cut and then fail the comparison; the longest one here
    // takes fewer than 100 bytes in code page 932.
    char buffer[256];
    LoadStringA(module, c.id, buffer, sizeof buffer);
    EXPECT_EQ(Utf8ToAnsi(c.utf8), buffer) << c.id;
  }
}

TEST_F(PluginResources, IconAndBitmapAreSixteenPixelsSquare) {
  ASSERT_NE(nullptr, module);
  // The icon is asked for in the system's small-icon size, so the 16 expected below also relies on
  // those two metrics being 16.
  HICON icon = static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(IDI_WISP), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  ASSERT_NE(nullptr, icon);
  ICONINFO info = {};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  BITMAP colour = {};
  GetObjectA(info.hbmColor, sizeof colour, &colour);
  EXPECT_EQ(16, colour.bmWidth);
  EXPECT_EQ(16, colour.bmHeight);
  // GetIconInfo hands out bitmaps the caller owns; DestroyIcon does not free them, so both are
  // deleted here.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  DestroyIcon(icon);

  HBITMAP bitmap = LoadBitmapA(module, MAKEINTRESOURCEA(IDB_WISP));
  ASSERT_NE(nullptr, bitmap);
  BITMAP measures = {};
  GetObjectA(bitmap, sizeof measures, &measures);
  EXPECT_EQ(16, measures.bmWidth);
  EXPECT_EQ(16, measures.bmHeight);
#ifndef _WIN32
  // The layer keeps the file's depth; Windows gives a bitmap of the display's.
  EXPECT_EQ(24, measures.bmBitsPixel);
#endif
  DeleteObject(bitmap);
}

TEST_F(PluginResources, VersionBlockIsJapaneseAndCarriesTheProjectVersion) {
  std::string file = NativePathToWin(PLUGIN_RESOURCES);
  // The size is 0 when the file has no version information, which leaves the block empty and stops
  // the test at the next line.
  std::vector<BYTE> block(GetFileVersionInfoSizeA(file.c_str(), nullptr));
  ASSERT_FALSE(block.empty());
  ASSERT_TRUE(GetFileVersionInfoA(file.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
  const char* entries[] = {"ProductName", "FileVersion", "FileDescription", "LegalCopyright"};
  for (const char* entry : entries) {
    // The key joins language 0x0411, Japanese, with code page 0x04b0, which is 1200, UTF-16.
    std::string path = std::string("\\StringFileInfo\\041104b0\\") + entry;
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), path.c_str(), &value, &length)) << entry;
    // The length counts the terminating null, so an empty text would give 1; more than 1 means
    // there is some text.
    EXPECT_GT(length, 1u) << entry;
  }
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\041104b0\\FileVersion", &value, &length));
  EXPECT_STREQ(PROJECT_VERSION_TEXT, static_cast<const char*>(value));
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\041104b0\\ProductName", &value, &length));
  EXPECT_STREQ("Wisp BLE Configuration Plug-in", static_cast<const char*>(value));
}

}  // namespace
