// The MFC module state: resource handle, extension-library chain, message boxes, wait cursor.
#include <gtest/gtest.h>

#include <vector>

#include "BoxRecorder.h"
#include "LoadedLibrary.h"
#include "afxmodule.h"

namespace {

// Restores the resource handle a test changed.
class ResourceHandleTest : public testing::Test {
protected:
  // Runs even when a fatal assertion ended the test body early, so a changed handle does not reach
  // the next test.
  void TearDown() override { AfxSetResourceHandle(saved); }
  // Read while the fixture is constructed, before SetUp and the test body, so it is the handle in
  // force before the test changed it.
  HINSTANCE saved = AfxGetResourceHandle();
};

TEST_F(ResourceHandleTest, IsTheProgramUntilSetAndThenWhatWasSet) {
  EXPECT_EQ(AfxGetInstanceHandle(), saved);
  EXPECT_NE(nullptr, saved);
  LoadedLibrary library(TEST_LIBRARY);
  AfxSetResourceHandle(library.module);
  EXPECT_EQ(library.module, AfxGetResourceHandle());
  // Null is stored like any other value; the getter does not fall back to the program's instance.
  AfxSetResourceHandle(nullptr);
  EXPECT_EQ(nullptr, AfxGetResourceHandle());
}

// The chain as a list of modules, first to last.
std::vector<HMODULE> Chain() {
  std::vector<HMODULE> modules;
  for (CDynLinkLibrary* library = AfxGetFirstDynLinkLibrary(); library; library = library->m_pNextDLL) {
    modules.push_back(library->m_hModule);
  }
  return modules;
}

// Loads two libraries and gives each an extension state; a test then puts CDynLinkLibrary objects
// for them on the chain. The libraries are members, so they are unloaded only after TearDown has
// terminated the states that refer to them.
class ExtensionChainTest : public ResourceHandleTest {
protected:
  void SetUp() override {
    ASSERT_NE(nullptr, testLibrary.module);
    ASSERT_NE(nullptr, english.module);
    ASSERT_TRUE(AfxInitExtensionModule(testState, testLibrary.module));
    ASSERT_TRUE(AfxInitExtensionModule(englishState, english.module));
  }
  void TearDown() override {
    // Deletes the CDynLinkLibrary objects the tests leave on the chain, so the next test starts
    // with an empty one.
    AfxTermExtensionModule(testState);
    AfxTermExtensionModule(englishState);
    // Comes before the members unload their libraries, because a test may have left
    // testLibrary.module as the resource handle.
    ResourceHandleTest::TearDown();
  }

  LoadedLibrary testLibrary{TEST_LIBRARY};
  LoadedLibrary english{LANGUAGE_LIBRARY_1033};
  // Zeroed because TearDown terminates both states even if a failed assertion in SetUp kept them
  // from being initialised.
  AFX_EXTENSION_MODULE testState = {};
  AFX_EXTENSION_MODULE englishState = {};
};

TEST_F(ExtensionChainTest, LibrariesLinkNewestFirstAndUnlinkWhenDeleted) {
  EXPECT_EQ(testLibrary.module, testState.hResource);
  // The constructor links the object in at the head of the chain, so the one for englishState,
  // made second, comes out first.
  auto* first = new CDynLinkLibrary(testState);
  auto* second = new CDynLinkLibrary(englishState);
  EXPECT_EQ((std::vector<HMODULE>{english.module, testLibrary.module}), Chain());
  delete second;
  EXPECT_EQ((std::vector<HMODULE>{testLibrary.module}), Chain());
  delete first;
  EXPECT_TRUE(Chain().empty());
}

TEST_F(ExtensionChainTest, TerminatingAModuleDeletesOnlyItsLibraries) {
  new CDynLinkLibrary(testState);
  new CDynLinkLibrary(englishState);
  // testState's object was made first and stands last in the chain, so this unlinks from the tail
  // and must leave the head in place.
  AfxTermExtensionModule(testState);
  EXPECT_FALSE(testState.bInitialized);
  EXPECT_EQ((std::vector<HMODULE>{english.module}), Chain());
}

TEST_F(ExtensionChainTest, FindsResourcesInTheCurrentHandleFirstThenInTheChain) {
  // The order matters: the English library is linked last and therefore searched first, which
  // decides who answers for the string block both have.
  new CDynLinkLibrary(testState);
  new CDynLinkLibrary(englishState);
  const char* stringBlock7 = MAKEINTRESOURCEA(7);  // both have it
  const char* bitmap = MAKEINTRESOURCEA(20);       // only the test library has it

  AfxSetResourceHandle(AfxGetInstanceHandle());  // has neither
  EXPECT_EQ(english.module, AfxFindResourceHandle(stringBlock7, RT_STRING));
  EXPECT_EQ(testLibrary.module, AfxFindResourceHandle(bitmap, RT_BITMAP));

  // The test library now wins although the English one is ahead of it in the chain: the current
  // handle is asked before the chain.
  AfxSetResourceHandle(testLibrary.module);
  EXPECT_EQ(testLibrary.module, AfxFindResourceHandle(stringBlock7, RT_STRING));

  // Found nowhere: the current handle, where the load then fails.
  EXPECT_EQ(testLibrary.module, AfxFindResourceHandle(MAKEINTRESOURCEA(99), RT_DIALOG));
}

TEST(AfxMessageBox, HasNoOwnerTheProgramsCaptionAndAnIconForItsButtons) {
  BoxRecorder recorder;
  EXPECT_EQ(IDOK, AfxMessageBox("a"));
  EXPECT_EQ(IDYES, AfxMessageBox("b", MB_YESNO));
  EXPECT_EQ(IDOK, AfxMessageBox("c", MB_OK | MB_ICONERROR));

  const std::vector<RecordedBox>& boxes = recorder.boxes();
  ASSERT_EQ(3u, boxes.size());
  EXPECT_EQ(nullptr, boxes[0].owner);
  EXPECT_EQ("platform_tests", boxes[0].caption);
  // The icon follows the buttons when the caller names none: exclamation for MB_OK, question for
  // MB_YESNO. An icon that is given, as in the third box, stays.
  EXPECT_EQ(MB_OK | MB_ICONEXCLAMATION, boxes[0].type);
  EXPECT_EQ(MB_YESNO | MB_ICONQUESTION, boxes[1].type);
  EXPECT_EQ(MB_OK | MB_ICONERROR, boxes[2].type);
}

TEST(CWaitCursor, CountsTheCursorsShown) {
  // Compared with a starting count, so cursors shown elsewhere do not matter.
  int before = AfxGetWaitCursorCount();
  {
    CWaitCursor outer;
    CWaitCursor inner;
    EXPECT_EQ(before + 2, AfxGetWaitCursorCount());
  }
  EXPECT_EQ(before, AfxGetWaitCursorCount());
}

}  // namespace
