// The Wisp project document: definition, configuration values and CPU cores.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/CoreInfo.h"
#include "document/MWispConfigs.h"
#include "document/TARNpDocument.h"
#include "velm/MWispSettings.h"

class CMWispDocument : public CTARNpDocument {
public:
  CMWispDocument();
  ~CMWispDocument() override;
  CMWispDocument(const CMWispDocument&) = delete;
  CMWispDocument& operator=(const CMWispDocument&) = delete;

  CTARNConfigs* GetConfigs() override;
  CMWispSettings* GetSettings() override;
  void NoOperation() override;
  void Reset() override;
  bool Open(const char* path) override;
  bool SaveFile(const char* path, OutputCallback callback = nullptr) override;
  bool LoadDefinition(const char* path) override;
  int Generate(const char* outputDir, const char* compiler, OutputCallback callback) override;
  int AcceptRequest(int32_t value, OutputCallback callback) override;
  bool ApproveRequest(int32_t value, OutputCallback callback) override;
  bool Check(OutputCallback callback) override;
  int GetValue(const char* key, int32_t type, int32_t index, int32_t reserved, void* result,
               CTARNpApp* sender) override;
  int SetValue(ParamRequest* request) override;
  // The document's own keys. Type 1 answers the decimal text, anything else
  // the 32-bit integer.
  virtual int GetOwnValue(const char* key, int32_t type, int32_t index, int32_t reserved, void* result);
  virtual bool SaveSection(const char* path);
  // The section into an exported file, and the style sheet beside it: the
  // language's, else the plain one; a line through the callback, and false,
  // when neither is there or the export's directory holds the style sheets.
  virtual bool ExportXml(const char* path, OutputCallback callback = nullptr);

  // Asks the host for the cores the middleware may target.
  void CollectCores();
  // The installed version with the highest number (the later of equals), or null.
  VELM::CTARNVelmVersion* GetLatestInstalledVersion() const;
  // The first capture of the first header line the version's pattern
  // matches whole; empty when anything is missing or the pattern is bad.
  std::string ReadVersionHeader(const VELM::CTARNVelmElement* version) const;

  // Hands every kernel object of the General category to the host (add) or
  // withdraws it; `core` goes in the high 16 bits of wParam.
  void RegisterKernelObjects(bool add, int32_t core);
  bool CheckTaskPriorities() const;
  bool CheckEventPool(int32_t& count) const;
  // The host's initial priority of ID_BLE_CTL_TSK into `result`, when it reports one.
  void ReadTaskPriority(int32_t* result) const;

  bool RunScriptList(const std::string& compiler, OutputCallback callback, const std::string& directory,
                     const VELM::CompilerFileMap& list) const;
  bool CopyFileList(const std::string& compiler, OutputCallback callback, const std::string& directory,
                    const VELM::CompilerFileMap& list, bool always) const;
  // For "e2studio" the FPU or non-FPU files only; false at once when the
  // host does not say whether there is an FPU.
  bool CopyFileListFiltered(const std::string& compiler, OutputCallback callback, const std::string& directory,
                            VELM::CompilerFileMap list) const;

  std::vector<CoreInfo> cores;
  CMWispSettings settings;
  CMWispConfigs configs;

private:
  void SelectFirstCore();
  void LoadHeaderVersion();
  bool FindOwnValue(const std::string& key, int32_t& value) const;
  int32_t LibraryVersion() const;
  SectionVersions VersionsToWrite() const;
  bool CopyStyleSheet(const std::string& exportPath, OutputCallback callback) const;
  void GenerateWithoutCores(const std::string& directory, const std::string& compiler, OutputCallback callback) const;
  void GenerateForCore(const std::string& outputDir, const std::string& compiler, OutputCallback callback) const;

  std::string definitionPath;     // the definition file last loaded or tried
  bool definitionFailed = false;  // it did not load: there is nothing to generate from
};
