// The library's boundary, loaded directly: exports, table and defaults.
#include <cstdio>
#include <set>

#include <gtest/gtest.h>

#include "PluginFixture.h"
#include "boundary/TARNpApi.h"
#include "windows.h"
#include "winpath.h"

namespace {

// Loads the plug-in library as a host would and checks its boundary without other host code. SetUp
// loads the library, looks up its three exported functions and fetches the entry table; the tests
// then call entries through that table before the start, while started and after the finish. The
// table may be fetched before the start, but its entries give only defaults until start has
// succeeded and again once finish has run. A separate test reads the list of exported names, in
// one way on Windows and in another elsewhere.
class Exports : public ::testing::Test {
protected:
  void SetUp() override {
    module = LoadLibraryA(NativePathToWin(BinDir() + "/Wisp.dll").c_str());
    ASSERT_NE(nullptr, module);
    getApi = Export<GetPluginApiFn>(module, "GetPluginApi");
    start = Export<TARNpStartPluginFn>(module, "TARNpStartPlugin");
    finish = Export<TARNpFinishPluginFn>(module, "TARNpFinishPlugin");
    // Has to be a fatal check: the next line calls getApi, and a call through a null pointer would
    // end the whole test run.
    ASSERT_TRUE(getApi && start && finish);
    table = getApi();
  }
  // gtest runs TearDown even when SetUp failed, so the module may still be null here.
  void TearDown() override {
    if (module) FreeLibrary(module);
  }

  // The table holds untyped pointers, so nothing checks that Fn belongs to the slot. A wrong pair
  // compiles and then calls the function with the wrong signature.
  template <typename Fn>
  Fn Entry(TARNpEntry slot) {
    return reinterpret_cast<Fn>(table[slot]);
  }

  // Every entry that answers something, with the defaults of a missing object.
  void ExpectDefaults() {
    EXPECT_EQ(0, Entry<GetApiVersionFn>(kGetApiVersion)());
    EXPECT_EQ(0, Entry<GetIconIdFn>(kGetIconId)());
    EXPECT_EQ(0, Entry<GetBitmapIdFn>(kGetBitmapId)());
    EXPECT_EQ(nullptr, Entry<GetSmallIconFn>(kGetSmallIcon)());
    EXPECT_EQ(nullptr, Entry<GetBitmapFn>(kGetBitmap)());
    EXPECT_EQ(0, Entry<ExecuteCommandFn>(kExecuteCommand)(kCmdFormCount, 0, nullptr));
    EXPECT_EQ(-1, Entry<NewProjectFn>(kNewProject)(nullptr));
    EXPECT_EQ(-1, Entry<OpenProjectFn>(kOpenProject)("Z:\\none.3cf"));
    EXPECT_EQ(-1, Entry<ReloadProjectFn>(kReloadProject)(0));
    EXPECT_EQ(-1, Entry<SaveProjectFn>(kSaveProject)("Z:\\none.3cf"));
    EXPECT_EQ(-1, Entry<GenerateSourcesFn>(kGenerateSources)("Z:\\tmp", ""));
    EXPECT_EQ(-1, Entry<AcceptRequestFn>(kAcceptRequest)(0));
    EXPECT_FALSE(Entry<CheckSettingsFn>(kCheckSettings)());
    EXPECT_FALSE(Entry<ApproveRequestFn>(kApproveRequest)(0));
    EXPECT_EQ(-1, Entry<OnHostRequestFn>(kOnHostRequest)(0, 0));
    // The letters are markers: if the entry wrote to the record without a start, the first or last
    // of them would differ.
    TARNpPluginInfo info = {"a", "b", "c", "d", "e", "f"};
    Entry<GetPluginInfoFn>(kGetPluginInfo)(&info);
    EXPECT_STREQ("a", info.shortName);
    EXPECT_STREQ("f", info.pluginId);
  }

  // Starts the plug-in with the files beside the test program and without a frame window. A failed
  // assertion returns only from this helper.
  void StartWithBundle() {
    std::string root = NativePathToWin(BinDir() + "/root");
    std::string cfg = NativePathToWin(BinDir() + "/cfg");
    TARNpStartInfo info = {nullptr, 1041, root.c_str(), cfg.c_str()};
    // Three names are given; the remaining places of the record are null.
    const char* cpu[kCpuRecordSize] = {"vendor", "name", "target"};
    std::string def = NativePathToWin(BinDir() + "/WispPlugin.xml");
    ASSERT_EQ(0, start(&info, cpu, def.c_str()));
  }

  HMODULE module = nullptr;
  GetPluginApiFn getApi = nullptr;
  TARNpStartPluginFn start = nullptr;
  TARNpFinishPluginFn finish = nullptr;
  TARNpApiEntry* table = nullptr;
};

TEST_F(Exports, TableIsFullAndStableBeforeTheStart) {
  // A second call must return the same address, since a host may keep the pointer it got first.
  EXPECT_EQ(table, getApi());
  for (int slot = 0; slot < kEntryCount; ++slot) EXPECT_NE(nullptr, table[slot]) << "slot " << slot;
}

TEST_F(Exports, EveryEntryAnswersItsDefaultBeforeTheStartAndAfterTheFinish) {
  ExpectDefaults();
  StartWithBundle();
  // Answers other than the defaults prove that the start took effect, so the second ExpectDefaults
  // really tests the finish.
  EXPECT_EQ(110, Entry<GetApiVersionFn>(kGetApiVersion)());
  EXPECT_EQ(1002, Entry<GetIconIdFn>(kGetIconId)());
  finish();
  ExpectDefaults();
  finish();  // without a start: nothing
}

TEST_F(Exports, StartAfterFinishWorks) {
  // The second round shows that finish leaves nothing behind that would stop a new start in the
  // same loaded library.
  for (int round = 0; round < 2; ++round) {
    StartWithBundle();
    TARNpPluginInfo info = {};
    Entry<GetPluginInfoFn>(kGetPluginInfo)(&info);
    EXPECT_STREQ("BLE", info.shortName) << "round " << round;
    EXPECT_EQ(0, Entry<NewProjectFn>(kNewProject)(nullptr));
    finish();
  }
}

#ifdef _WIN32
// The names in the export directory of the library as loaded; a function exported by
// ordinal alone counts as an empty name.
void ReadExportedNames(const std::string& library, std::multiset<std::string>* names) {
  HMODULE module = LoadLibraryA(NativePathToWin(library).c_str());
  ASSERT_NE(nullptr, module);
  // On Windows a module handle is the address where the image is mapped, so the relative addresses
  // in its headers become pointers by adding this base.
  const auto* base = reinterpret_cast<const unsigned char*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  ASSERT_EQ(IMAGE_DOS_SIGNATURE, dos->e_magic);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  ASSERT_EQ(static_cast<DWORD>(IMAGE_NT_SIGNATURE), nt->Signature);
  const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  // An address of 0 means the image has no export directory, and the reads below would then land
  // on its header.
  ASSERT_NE(0u, entry.VirtualAddress);
  const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
  const auto* nameAddresses = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  for (DWORD i = 0; i < exports->NumberOfNames; ++i)
    names->insert(reinterpret_cast<const char*>(base + nameAddresses[i]));
  // The directory counts functions and names separately. With four functions and three names one
  // empty string is added, and the comparison with the expected names fails.
  for (DWORD i = exports->NumberOfNames; i < exports->NumberOfFunctions; ++i) names->insert("");
  FreeLibrary(module);
}
#else
// The dynamic symbols the library defines, as nm lists them.
void ReadExportedNames(const std::string& library, std::multiset<std::string>* names) {
  // The single quotes keep a path with blanks together as one argument for the shell.
  std::string command = "nm -D --defined-only '" + library + "'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(nullptr, pipe);
  // The widths in the fscanf format are one less than these sizes, which leaves room for the
  // terminating null.
  char address[64], type[8], name[512];
  while (std::fscanf(pipe, "%63s %7s %511s", address, type, name) == 3) names->insert(name);
  // pclose gives the exit status of the command, so a missing nm or an unreadable library fails
  // here and is not taken for an empty list.
  ASSERT_EQ(0, pclose(pipe));
}
#endif

TEST(ExportedSymbols, AreExactlyTheThreeFunctions) {
  std::multiset<std::string> names;
  // An assertion inside the helper ends only the helper. This wrapper ends the test as well, so a
  // half-filled list is not compared.
  ASSERT_NO_FATAL_FAILURE(ReadExportedNames(BinDir() + "/Wisp.dll", &names));
  // A multiset keeps duplicates, so a name listed twice or several unnamed exports would show.
  EXPECT_EQ((std::multiset<std::string>{"GetPluginApi", "TARNpFinishPlugin", "TARNpStartPlugin"}), names);
}

}  // namespace
