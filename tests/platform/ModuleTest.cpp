// Modules: loading by Windows path, exports, reference counts, file names.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <dlfcn.h>
#endif

#include <cstring>
#include <string>

#include "LoadedLibrary.h"
#include "UnderWine.h"
#include "windows.h"
#include "winpath.h"

namespace {

// Whether the system still has the library loaded.
bool StillLoaded(const char* path) {
#ifdef _WIN32
  // GetModuleHandleA takes no reference, so asking does not keep the library loaded.
  return GetModuleHandleA(NativePathToWin(path).c_str()) != nullptr;
#else
  // RTLD_NOLOAD gives a handle only if the library is already loaded, but that handle counts as a
  // reference. Without the dlclose the question itself would keep the library in memory.
  void* dl = dlopen(path, RTLD_LAZY | RTLD_NOLOAD);
  if (dl) dlclose(dl);
  return dl != nullptr;
#endif
}

std::string ModuleFileName(HMODULE module) {
  char name[MAX_PATH] = {};
  DWORD length = GetModuleFileNameA(module, name, sizeof name);
  // Built from the returned length; a failed call returns 0 and gives an empty string.
  return std::string(name, length);
}

TEST(LoadLibrary, LoadsByWindowsPathAndFindsExports) {
  LoadedLibrary library(TEST_LIBRARY);
  ASSERT_NE(nullptr, library.module) << "error " << GetLastError();
  using Answer = int (*)();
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
  // The step through void (*)() avoids GCC's warning about casts between unlike function types.
  auto ownModule =
      reinterpret_cast<OwnModule>(reinterpret_cast<void (*)()>(GetProcAddress(library.module, "TestLibraryOwnModule")));
  ASSERT_NE(nullptr, ownModule);
  // The library reports the handle it holds for itself, which has to be the one LoadLibraryA
  // returned here.
  EXPECT_EQ(library.module, ownModule());
}

TEST(LoadLibrary, CountsReferencesAndUnloadsAtTheLast) {
  // Loaded without LoadedLibrary because the test releases each reference itself; a destructor
  // would free once too often.
  HMODULE first = LoadLibraryA(NativePathToWin(TEST_LIBRARY).c_str());
  HMODULE second = LoadLibraryA(NativePathToWin(TEST_LIBRARY).c_str());
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, second);

  HMODULE fromAddress = nullptr;
  // Without the UNCHANGED_REFCOUNT flag this takes a reference of its own. Two loads and this one
  // make 3, so two calls of FreeLibrary leave the library loaded and the third unloads it.
  ASSERT_TRUE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                 reinterpret_cast<const char*>(GetProcAddress(first, "TestLibraryAnswer")),
                                 &fromAddress));
  EXPECT_EQ(first, fromAddress);

  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_TRUE(StillLoaded(TEST_LIBRARY));
  EXPECT_TRUE(FreeLibrary(first));  // the reference GetModuleHandleExA took
  // Holds only if no other code in the process still has a reference to the test library.
  EXPECT_FALSE(StillLoaded(TEST_LIBRARY));

  // The handle is gone with the library.
  EXPECT_FALSE(FreeLibrary(first));
  EXPECT_EQ(0u, GetModuleFileNameA(first, nullptr, 0));
}

TEST(GetModuleFileName, TruncatesToTheBufferAsTheSystemDoes) {
  LoadedLibrary library(TEST_LIBRARY);
  ASSERT_NE(nullptr, library.module);
  char name[6];
  std::memset(name, 'x', sizeof name);
  SetLastError(0);
  // A name that does not fit is reported by returning the buffer's size, here 6, together with the
  // error.
  EXPECT_EQ(6u, GetModuleFileNameA(library.module, name, sizeof name));
  EXPECT_EQ(ERROR_INSUFFICIENT_BUFFER, GetLastError());
  const std::string whole = ModuleFileName(library.module);
  // Exactly the length leaves no room for the terminator either.
  std::string exact(whole.size(), 'x');
  // A name of n characters needs n + 1 bytes; with n the call returns n, the sign of truncation.
  EXPECT_EQ(exact.size(), GetModuleFileNameA(library.module, &exact[0], static_cast<DWORD>(exact.size())));
  // Skips only here, so the return values above are checked under Wine too.
  if (RunsUnderWine())
    GTEST_SKIP() << "Wine fills the whole buffer without a terminator, as Windows XP did; Windows documents the "
                    "name truncated to the buffer's size including the terminating null character";
  // name still holds the result of the first call: five characters and the terminator in six
  // bytes.
  EXPECT_STREQ(whole.substr(0, 5).c_str(), name);
}

TEST(GetModuleHandleEx, RefusesBadFlagsAndAddresses) {
  // Starts as a value other than null, so the check below shows that the failed call cleared it.
  HMODULE module = reinterpret_cast<HMODULE>(1);
  const char* address = reinterpret_cast<const char*>(&ModuleFileName);
  EXPECT_FALSE(GetModuleHandleExA(0, address, &module));  // without the flag a name, here of no module
  EXPECT_EQ(nullptr, module);
  EXPECT_EQ(ERROR_MOD_NOT_FOUND, GetLastError());
  EXPECT_FALSE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, address, nullptr));
  EXPECT_EQ(ERROR_INVALID_PARAMETER, GetLastError());
  // Pinning keeps a module loaded for good while the other flag asks for no reference at all, so
  // the two are refused together.
  EXPECT_FALSE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN |
                                      GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                  address, &module));
  // Address 16 lies in no loaded module.
  EXPECT_FALSE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<const char*>(16), &module));
  EXPECT_EQ(ERROR_MOD_NOT_FOUND, GetLastError());
}

}  // namespace
