// Modules: loading by Windows path, file names, exports, reference counts.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

#include "LoadedLibrary.h"
#include "TempDir.h"
#include "windows.h"
#include "winpath.h"

namespace {

// Asks the system's loader whether a library is in memory, which lets the tests check unloading
// independently of the functions under test. RTLD_NOLOAD loads nothing, but success still takes a
// reference, so it is closed again at once or the library would stay loaded. The other tests load
// by Windows path and compare handles, file names, exports and errors. Most hold the library in a
// LoadedLibrary; the reference-count test calls LoadLibraryA and FreeLibrary itself.
bool NativelyLoaded(const char* path) {
  void* dl = dlopen(path, RTLD_LAZY | RTLD_NOLOAD);
  if (dl) dlclose(dl);
  return dl != nullptr;
}

// Built from the returned length and not up to the terminator, so a wrong length shows. A failed
// call returns 0 and gives an empty name.
std::string ModuleFileName(HMODULE module) {
  char name[MAX_PATH] = {};
  DWORD length = GetModuleFileNameA(module, name, sizeof name);
  return std::string(name, length);
}

TEST(LoadLibrary, LoadsByWindowsPathAndNamesTheFileInWindowsForm) {
  LoadedLibrary library(TEST_LIBRARY);
  ASSERT_NE(nullptr, library.module) << "error " << GetLastError();
  EXPECT_EQ(library.windowsPath, ModuleFileName(library.module));
  EXPECT_EQ("Z:\\", library.windowsPath.substr(0, 3));

  using Answer = int (*)();
  // GetProcAddress returns a pointer without the function's real type, so it has to be cast before
  // the call.
  auto answer = reinterpret_cast<Answer>(GetProcAddress(library.module, "TestLibraryAnswer"));
  ASSERT_NE(nullptr, answer);
  EXPECT_EQ(42, answer());
  EXPECT_EQ(nullptr, GetProcAddress(library.module, "NoSuchExport"));
  EXPECT_EQ(ERROR_PROC_NOT_FOUND, GetLastError());
}

TEST(LoadLibrary, TheModuleRecordedInItsConstructorIsTheLoadedOne) {
  LoadedLibrary library(TEST_LIBRARY);
  ASSERT_NE(nullptr, library.module);
  using OwnModule = HMODULE (*)();
  auto ownModule = reinterpret_cast<OwnModule>(GetProcAddress(library.module, "TestLibraryOwnModule"));
  ASSERT_NE(nullptr, ownModule);
  // The library's own idea of its handle must match the caller's, or the two would refer to
  // different modules.
  EXPECT_EQ(library.module, ownModule());
}

TEST(LoadLibrary, CountsReferencesAndUnloadsAtTheLast) {
  // Loaded by hand, since a LoadedLibrary would release a reference of its own at the end and
  // upset the count.
  HMODULE first = LoadLibraryA(NativePathToWin(TEST_LIBRARY).c_str());
  HMODULE second = LoadLibraryA(NativePathToWin(TEST_LIBRARY).c_str());
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, second);

  HMODULE fromAddress = nullptr;
  // Without the UNCHANGED_REFCOUNT flag this adds a reference, the third after the two loads.
  ASSERT_TRUE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                 static_cast<const char*>(GetProcAddress(first, "TestLibraryAnswer")), &fromAddress));
  EXPECT_EQ(first, fromAddress);

  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_TRUE(FreeLibrary(first));
  // Three references less two leaves one, so the library must still be in memory.
  EXPECT_TRUE(NativelyLoaded(TEST_LIBRARY));
  EXPECT_TRUE(FreeLibrary(first));  // the reference GetModuleHandleExA took
  EXPECT_FALSE(NativelyLoaded(TEST_LIBRARY));

  // The handle is gone with the library.
  EXPECT_FALSE(FreeLibrary(first));
  EXPECT_EQ(0u, GetModuleFileNameA(first, nullptr, 0));
}

TEST(LoadLibrary, FailsWithTheErrorOfTheCause) {
  TempDir dir;
  // Ten bytes are less than the header of a shared library, hence the "file too short" below.
  dir.Write("NotALibrary.dll", "plain text");
  struct Case {
    std::string path;
    DWORD error;
    const char* reason;  // the system's text FormatMessageA gives, or null for none
  };
  // The first two rows reach the system's loader, which supplies a text. The path on drive C has
  // no native form, so there is an error code but no text.
  const Case cases[] = {
      {dir.Win("Missing.dll"), ERROR_MOD_NOT_FOUND, "cannot open shared object file: No such file or directory"},
      {dir.Win("NotALibrary.dll"), ERROR_BAD_EXE_FORMAT, "file too short"},
      {"C:\\Plugins\\Wisp.dll", ERROR_MOD_NOT_FOUND, nullptr},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_EQ(nullptr, LoadLibraryA(c.path.c_str())) << c.path;
    // Saved at once, before the checks and FormatMessageA can change it.
    const DWORD error = GetLastError();
    EXPECT_EQ(c.error, error) << c.path;
    char text[512] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                        0, text, sizeof text, nullptr);
    // The text names no path of the file itself.
    EXPECT_EQ(c.reason ? std::string(c.reason) : std::string(), std::string(text, length)) << c.path;
  }
}

TEST(GetModuleFileName, TruncatesToTheBufferAsTheSystemDoes) {
  LoadedLibrary library(TEST_LIBRARY);
  ASSERT_NE(nullptr, library.module);
  char name[6];
  // Filled with a letter so that the terminator found below must have been written by the call.
  std::memset(name, 'x', sizeof name);
  SetLastError(0);
  // The buffer takes five characters and the terminator. The result is the buffer size, 6, which
  // together with the error tells the caller that the name was cut.
  EXPECT_EQ(6u, GetModuleFileNameA(library.module, name, sizeof name));
  EXPECT_EQ(ERROR_INSUFFICIENT_BUFFER, GetLastError());
  EXPECT_STREQ(library.windowsPath.substr(0, 5).c_str(), name);

  // Exactly the length leaves no room for the terminator either.
  std::string exact(library.windowsPath.size(), 'x');
  EXPECT_EQ(exact.size(), GetModuleFileNameA(library.module, &exact[0], static_cast<DWORD>(exact.size())));
}

TEST(GetModuleHandle, FindsTheMainProgramFromAnAddressInItOrByNoName) {
  HMODULE module = nullptr;
  // The address of a function in this program stands for the program. The reference count is left
  // alone, so there is nothing to free.
  ASSERT_TRUE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                 reinterpret_cast<const char*>(&ModuleFileName), &module));
  char executable[PATH_MAX] = {};
  // readlink writes no terminator; the zeroed array and the byte held back supply it.
  ASSERT_GT(readlink("/proc/self/exe", executable, sizeof executable - 1), 0);
  EXPECT_EQ(NativePathToWin(executable), ModuleFileName(module));
  EXPECT_EQ(NativePathToWin(executable), ModuleFileName(nullptr));
  EXPECT_EQ(module, GetModuleHandleA(nullptr));
}

TEST(GetModuleHandleEx, RefusesBadFlagsAndAddresses) {
  // Starts as something other than null to show that a failed call clears it.
  HMODULE module = reinterpret_cast<HMODULE>(1);
  const char* address = reinterpret_cast<const char*>(&ModuleFileName);
  // Without the FROM_ADDRESS flag the argument would be a module name, and that form is refused
  // here.
  EXPECT_FALSE(GetModuleHandleExA(0, address, &module));
  EXPECT_EQ(nullptr, module);
  EXPECT_EQ(ERROR_INVALID_PARAMETER, GetLastError());
  // Pinning a module and leaving its count unchanged exclude each other.
  EXPECT_FALSE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN |
                                      GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                  address, &module));
  // The flags are valid this time, but no module is loaded at address 16, so the error differs.
  EXPECT_FALSE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<const char*>(16), &module));
  EXPECT_EQ(ERROR_MOD_NOT_FOUND, GetLastError());
}

}  // namespace
