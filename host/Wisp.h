// The plug-in object: the middleware plug-in and the host facade in one.
#pragma once

#include <string>

#include "gui/TARNpFormManager.h"
#include "host/TARNpApp.h"
#include "host/TARNpMiddlePlugin.h"
#include "support/KVXFileVersion.h"
#include "support/PluginServices.h"

// Joins three roles in one object: the interface behind the host's table, the facade owning the
// document and the host frame pointer, and the services the lower layers call. Host calls come in
// through the first, work on the facade's document and on the forms, and reach the host again
// through SendToHost. Start must run before the project calls, because it supplies the frame and
// the definition the forms and document are built from. Finish deletes the object.
class CWisp : public CTARNpMiddlePlugin, public CTARNpApp, public PluginServices {
public:
  CWisp();
  ~CWisp() override;

  int Start(const TARNpStartInfo* start, const char* const* cpu, const char* definitionFile) override;
  void Finish() override;
  int GetApiVersion() override;
  void GetPluginInfo(TARNpPluginInfo* info) override;
  int GetIconId() override;
  int GetBitmapId() override;
  HICON GetSmallIcon() override;
  HBITMAP GetBitmap() override;
  int ExecuteCommand(uint32_t code, uint32_t index, void* record) override;
  void OnHostEvent(int32_t value) override;
  int NewProject(const char* path) override;
  int OpenProject(const char* path) override;
  int ReloadProject(int32_t value) override;
  int SaveProject(const char* path) override;
  int GenerateSources(const char* outputDir, const char* compiler) override;
  int AcceptRequest(int32_t value) override;
  bool CheckSettings() override;
  bool ApproveRequest(int32_t value) override;
  int OnHostRequest(int32_t first, int32_t second) override;

  // The host facade's message, also the services' one.
  LRESULT SendToHost(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Services for the lower layers.
  CTARNpApp* GetApp() override;
  HMODULE GetPluginModule() override;
  HINSTANCE GetResourceModule() override;
  LANGID GetLanguage() override;
  const std::string& GetRootPath() override;
  const std::string& GetConfigPath() override;
  const std::string& GetStyleSheetPath() override;
  // Answers from the document exactly as the host's get-value command does, but without the check
  // on the plug-in kind.
  int RequestValue(const char* key, int32_t type, int32_t index, int32_t reserved, void* result,
                   CTARNpApp* sender) override;

private:
  int GetValueCommand(ParamRequest* request);
  int RouteCommand(uint32_t formNumber, TARNpCommandRoute* route);
  int FillFormInfo(uint32_t formNumber, TARNpFormInfo* info);
  // Saves the current form's data; answers 0 when its window is missing or disabled.
  int CommitForm();
  void StepBack();
  // False when an MFC exception stopped the creation; the user has then been told.
  bool CreateForms();
  // Reset and the definition: the common start of every project entry point.
  void StartProject();
  void CopyStartRecord(const TARNpStartInfo* start, const char* const* cpu);
  void LoadLanguageLibrary();
  void ReadVersionResource();
  void LoadShortName();
  void ShowDefinitionFileError(const std::string& message);
  template <typename Handle, typename Load>
  Handle LoadFromPluginModule(Load load);

  // Null for Japanese or when loading failed; otherwise owned here and freed by Finish.
  HMODULE languageLibrary;
  // Nonzero from the beginning of the first Start, even if that one throws.
  int32_t started;
  // Destroyed before the document, because members of this class go before those of its bases.
  GUI::CTARNpFormManager forms;
  std::string shortName;
  // Borrowed from shortName and version, in the order GetPluginInfo reads them.
  const char* infoTexts[5];
  CKVXFileVersion version;
  std::string cpuVendor;
  std::string cpuName;
  std::string cpuTarget;
};

// The instance pointer: the single plug-in object, or null.
CWisp* GetWispInstance();
