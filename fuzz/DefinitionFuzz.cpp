// The definition markup: the document loads it as at every new project
// (defaults, version detection), then reads what the plug-in reads from it.
#include <vector>

#include "FakePluginServices.h"
#include "FuzzSupport.h"
#include "document/MWispDocument.h"
#include "velm/MWispSettings.h"
#include "winpath.h"

namespace {

void IgnoreLine(const OutputLine*) {}

// Every element once, with its type queries; iterative, so that a deep tree
// the loader accepted is no stack overflow of the harness.
void VisitElements(VELM::CTARNVelmElement& root) {
  std::vector<VELM::CTARNVelmElement*> pending = {&root};
  while (!pending.empty()) {
    VELM::CTARNVelmElement* element = pending.back();
    pending.pop_back();
    element->GetName();
    element->AsSettings();
    element->AsCategory();
    element->AsParameter();
    element->AsSpinBox();
    element->AsTextBox();
    element->AsRadioButton();
    element->AsCheckBox();
    element->AsComboBox();
    element->AsRange();
    element->AsOther();
    element->AsFixedMemPool();
    for (const auto& child : element->children) {
      FUZZ_CHECK(child.second && child.second->parent == element);
      pending.push_back(child.second.get());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FakePluginServices services;
  static bool prepared = false;
  if (!prepared) {
    services.rootPath = NativePathToWin(ProgramDir() + "/root");
    services.configPath = NativePathToWin(ProgramDir() + "/cfg");
    SilenceMessageBoxes();
    prepared = true;
  }
  const std::string path = NativePathToWin(WriteScratchFile("WispDefinition.xml", data, size));
  CMWispDocument document;
  if (!document.LoadDefinition(path.c_str())) return 0;

  CMWispSettings& settings = *document.GetSettings();
  VisitElements(settings);
  settings.GetBasicDefaults();
  if (VELM::CTARNVelmVersionList* versions = settings.GetVersionList())
    for (VELM::CTARNVelmVersion* version : versions->versions) {
      version->GetVersionNumber();
      version->IsInstalled();
    }
  settings.sourceGenerationList.FindEntry("GenericCM33");
  settings.sourceGenerationList.FindEntry("Generic");
  for (const char* key : {"CFG_WISP_USE", "CFG_WISP_MAX_CON_DEV_NUM", "CFG_WISP_MAX_GATT_ATTR_NUM", "CFG_WISP_MTU",
                          "CFG_WISP_RPA_INTERVAL"}) {
    int32_t number = 0;
    char text[256] = {};
    document.GetValue(key, 0, 0, 0, &number, nullptr);
    document.GetValue(key, 1, 0, 0, text, nullptr);
    FUZZ_CHECK(text[255] == '\0');
  }
  document.Check(&IgnoreLine);
  return 0;
}
