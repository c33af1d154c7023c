// The layer's modules over the dynamic loader: the Windows form of their
// file names, the loader's reasons, the main program's file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "LoadedLibrary.h"
#include "TempDir.h"
#include "windows.h"
#include "winpath.h"

namespace {

std::string ModuleFileName(HMODULE module) {
  char name[MAX_PATH] = {};
  DWORD length = GetModuleFileNameA(module, name, sizeof name);
  return std::string(name, length);
}

TEST(LoadLibrary_layer, NamesTheFileInWindowsFormOnDriveZ) {
  LoadedLibrary library(TEST_LIBRARY);
  ASSERT_NE(nullptr, library.module) << "error " << GetLastError();
  EXPECT_EQ(library.windowsPath, ModuleFileName(library.module));
  EXPECT_EQ("Z:\\", library.windowsPath.substr(0, 3));
}

// The loader's reason is the system's text of the error.
TEST(LoadLibrary_layer, FailsWithTheErrorOfTheCause) {
  TempDir dir;
  dir.Write("NotALibrary.dll", "plain text");
  struct Case {
    std::string path;
    DWORD error;
    const char* reason;  // the system's text FormatMessageA gives, or null for none
  };
  const Case cases[] = {
      {dir.Win("Missing.dll"), ERROR_MOD_NOT_FOUND, "cannot open shared object file: No such file or directory"},
      {dir.Win("NotALibrary.dll"), ERROR_BAD_EXE_FORMAT, "file too short"},
      {"C:\\Plugins\\Wisp.dll", ERROR_MOD_NOT_FOUND, nullptr},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_EQ(nullptr, LoadLibraryA(c.path.c_str())) << c.path;
    const DWORD error = GetLastError();
    EXPECT_EQ(c.error, error) << c.path;
    char text[512] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                        text, sizeof text, nullptr);
    // The text names no path of the file itself.
    EXPECT_EQ(c.reason ? std::string(c.reason) : std::string(), std::string(text, length)) << c.path;
  }
}

TEST(GetModuleHandle_layer, FindsTheMainProgramFromAnAddressInItOrByNoName) {
  HMODULE module = nullptr;
  ASSERT_TRUE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                 reinterpret_cast<const char*>(&ModuleFileName), &module));
  char executable[PATH_MAX] = {};
  ASSERT_GT(readlink("/proc/self/exe", executable, sizeof executable - 1), 0);
  EXPECT_EQ(NativePathToWin(executable), ModuleFileName(module));
  EXPECT_EQ(NativePathToWin(executable), ModuleFileName(nullptr));
  EXPECT_EQ(module, GetModuleHandleA(nullptr));
}

}  // namespace
