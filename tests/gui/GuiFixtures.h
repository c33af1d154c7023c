// Fixtures of the form tests: the resources, a host frame, a document read
// from a small definition and what a user does.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoxRecorder.h"
#include "FakePluginServices.h"
#include "TempDir.h"
#include "afxwin.h"
#include "document/MWispDocument.h"
#include "gui/GeneralView.h"
#include "gui/TARNpFormManager.h"
#include "resources/resource.h"
#include "support/TARNpModuleResource.h"
#include "windows.h"
#include "winpath.h"

// A library loaded through the layer for one test.
class ResourceLibrary {
public:
  explicit ResourceLibrary(const char* nativePath) : module(LoadLibraryA(NativePathToWin(nativePath).c_str())) {}
  ~ResourceLibrary() {
    if (module != nullptr) FreeLibrary(module);
  }
  ResourceLibrary(const ResourceLibrary&) = delete;
  ResourceLibrary& operator=(const ResourceLibrary&) = delete;

  HMODULE module;
};

// Four kernel objects, the use switch and the four spin boxes.
inline const char* DefaultDefinition() {
  return R"(<?xml version="1.0" encoding="utf-8"?>
<Settings>
  <Configurations>
    <Category name="General">
      <Task CFG_TSKID="ID_BLE_CTL_TSK"><CFG_ITSKPRI>4</CFG_ITSKPRI></Task>
      <Task CFG_TSKID="ID_BLE_SM_TSK"><CFG_ITSKPRI>4</CFG_ITSKPRI></Task>
      <FixedMemPool CFG_MPFID="ID_BLE_EVT_MPF"><CFG_BLKCNT>8</CFG_BLKCNT></FixedMemPool>
      <Semaphore CFG_SEMID="ID_BLE_HCI_SEM"><CFG_ISEMCNT>1</CFG_ISEMCNT></Semaphore>
      <Parameter symbol="CFG_WISP_USE">
        <CheckBox name="IDC_CHK_USE" enable="true" checked="false" data="1"/>
      </Parameter>
      <SubCategory name="Basic">
        <Parameter symbol="CFG_WISP_MAX_CON_DEV_NUM">
          <SpinBox name="IDC_ED_MAX_CON_DEV_NUM" lower="1" upper="8" pos="2"><Accel sec="0" inc="1"/></SpinBox>
        </Parameter>
        <Parameter symbol="CFG_WISP_MAX_GATT_ATTR_NUM">
          <SpinBox name="IDC_ED_MAX_GATT_ATTR_NUM" lower="10" upper="200" pos="25">
            <Accel sec="0" inc="5"/><Accel sec="2" inc="10"/>
          </SpinBox>
        </Parameter>
        <Parameter symbol="CFG_WISP_MTU">
          <SpinBox name="IDC_ED_MTU" lower="23" upper="247" pos="247"><Accel sec="0" inc="1"/></SpinBox>
        </Parameter>
        <Parameter symbol="CFG_WISP_RPA_INTERVAL">
          <SpinBox name="IDC_ED_RPA_INTERVAL" lower="60" upper="3600" pos="900"><Accel sec="0" inc="60"/></SpinBox>
        </Parameter>
      </SubCategory>
    </Category>
  </Configurations>
  <SourceGeneration/>
  <SourceGenerationList/>
</Settings>
)";
}
const size_t kKernelObjectCount = 4;

// The first window below root (depth first) with the control id.
inline HWND FindControl(HWND root, int id) {
  for (HWND child = GetWindow(root, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(child) == id) return child;
    if (HWND found = FindControl(child, id)) return found;
  }
  return nullptr;
}

inline std::string WindowText(HWND window) {
  char text[256] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// The text of the first tab of the sheet below root; empty without one.
inline std::string FirstTabTitle(HWND root) {
  char title[64] = "";
  TCITEM item{};
  item.mask = TCIF_TEXT;
  item.pszText = title;
  item.cchTextMax = sizeof title;
  SendMessageA(FindControl(root, AFX_IDC_TAB_CONTROL), TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return title;
}

inline bool IsChecked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

inline void Click(HWND button) { SendMessageA(button, BM_CLICK, 0, 0); }

// Types over the whole text of the box, as a user who selected it all.
inline void Type(HWND edit, const std::string& text) {
  SetFocus(edit);
  SendMessageA(edit, EM_SETSEL, 0, -1);
  for (char character : text) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(character), 0);
}

// The user tabs to the next control.
inline void TabOut(HWND control) { SetFocus(GetNextDlgTabItem(GetParent(control), control, FALSE)); }

// A host frame with a document read from a definition, the form list, and
// the plug-in's services with a resource module.
class FormTest : public ::testing::Test {
protected:
  explicit FormTest(const char* resourceLibrary = GUI_RESOURCE_LIBRARY) : resources(resourceLibrary) {
    services.resourceModule = resources.module;
    LoadDefinition(DefaultDefinition());
    frame = new CFrameWnd;
    frame->Create(nullptr, "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 1000, 800});
    forms.SetFrame(frame);
  }
  ~FormTest() override {
    forms.DestroyForms();
    if (frame->GetSafeHwnd() != nullptr) frame->DestroyWindow();
  }

  void LoadDefinition(const std::string& xml) {
    dir.Write("definition.xml", xml);
    ASSERT_TRUE(document.LoadDefinition(dir.Win("definition.xml").c_str()));
  }

  // As the plug-in creates its form: with its resource module current.
  CGeneralView* CreateGeneralView(const std::string& name = "BLE") {
    CTARNpStaticModuleResource guard;
    return static_cast<CGeneralView*>(forms.CreateForm(RUNTIME_CLASS(CGeneralView), {&document, 0}, name));
  }

  int CountSent(UINT message) const {
    int count = 0;
    for (const FakePluginServices::Message& sent : services.sent)
      if (sent.message == message) ++count;
    return count;
  }

  FakePluginServices services;
  ResourceLibrary resources;
  TempDir dir;
  CMWispDocument document;
  CFrameWnd* frame;
  GUI::CTARNpFormManager forms;
};
