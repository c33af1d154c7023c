/*
 * Checks how two scope guards switch the MFC resource handle to the module reported by the plug-in
 * services and put the old one back. The handle is shared state that outlives a test, so the
 * fixture saves it in SetUp and restores it in TearDown. Each test sets a known handle, opens a
 * scope with a guard and compares the handle inside or after it.
 */
#include "support/TARNpModuleResource.h"

#include <gtest/gtest.h>

#include "FakePluginServices.h"
#include "afxmodule.h"

namespace {

// The values only serve as distinct marks to compare; no module is loaded behind them.
HINSTANCE Handle(uintptr_t value) { return reinterpret_cast<HINSTANCE>(value); }

class ModuleResource : public ::testing::Test {
protected:
  void SetUp() override {
    previous = AfxGetResourceHandle();
    services.resourceModule = Handle(0x2000);
  }
  void TearDown() override { AfxSetResourceHandle(previous); }

  HINSTANCE previous = nullptr;
  FakePluginServices services;
};

TEST_F(ModuleResource, GuardSwitchesAndRestoresOnce) {
  AfxSetResourceHandle(Handle(0x1000));
  {
    CTARNpModuleResource guard;
    EXPECT_EQ(Handle(0x2000), AfxGetResourceHandle());
    guard.Restore();
    EXPECT_EQ(Handle(0x1000), AfxGetResourceHandle());
    AfxSetResourceHandle(Handle(0x3000));
  }
  // Restored early: the destructor leaves what the code set afterwards.
  EXPECT_EQ(Handle(0x3000), AfxGetResourceHandle());
}

// A null handle counts as nothing saved, so the destructor leaves 0x4000 in place. The static
// guard in the next test does put null back.
TEST_F(ModuleResource, GuardWithNothingSavedLeavesTheHandle) {
  AfxSetResourceHandle(nullptr);
  {
    CTARNpModuleResource guard;
    AfxSetResourceHandle(Handle(0x4000));
  }
  EXPECT_EQ(Handle(0x4000), AfxGetResourceHandle());
}

TEST_F(ModuleResource, StaticGuardPutsBackWhatever) {
  AfxSetResourceHandle(nullptr);
  {
    CTARNpStaticModuleResource guard;
    EXPECT_EQ(Handle(0x2000), AfxGetResourceHandle());
  }
  EXPECT_EQ(nullptr, AfxGetResourceHandle());
}

TEST_F(ModuleResource, GuardsNestInReverseOrder) {
  AfxSetResourceHandle(Handle(0x1000));
  {
    CTARNpStaticModuleResource outer;
    services.resourceModule = Handle(0x5000);
    // The outer guard saved 0x1000 and the inner one saves 0x2000. Destruction runs inner first,
    // so the handle goes 0x5000, 0x2000, 0x1000.
    CTARNpModuleResource inner;
    EXPECT_EQ(Handle(0x5000), AfxGetResourceHandle());
  }
  EXPECT_EQ(Handle(0x1000), AfxGetResourceHandle());
}

}  // namespace
