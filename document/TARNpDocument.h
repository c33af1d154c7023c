// The framework's document: what the plug-in object and the forms call.
#pragma once

#include <cstdint>

#include "boundary/TARNpRecords.h"

class CMWispSettings;
class CTARNConfigs;

class CTARNpDocument {
public:
  virtual ~CTARNpDocument() = default;

  virtual CTARNConfigs* GetConfigs() = 0;
  virtual CMWispSettings* GetSettings() = 0;
  virtual void NoOperation() = 0;
  // Fresh state for a new or reopened project.
  virtual void Reset() = 0;
  // Reads the plug-in's section from the project file.
  virtual bool Open(const char* path) = 0;
  // Saves by the file's extension: "3cf" the section, "xml" the export; what
  // the export cannot place is said through the callback.
  virtual bool SaveFile(const char* path, OutputCallback callback = nullptr) = 0;
  virtual bool LoadDefinition(const char* path) = 0;
  // Always 0; failures are reported as output lines.
  virtual int Generate(const char* outputDir, const char* compiler, OutputCallback callback) = 0;
  virtual int AcceptRequest(int32_t value, OutputCallback callback) = 0;
  virtual bool ApproveRequest(int32_t value, OutputCallback callback) = 0;
  // True when no check reported anything.
  virtual bool Check(OutputCallback callback) = 0;
  // A value request of the host or of a script; nonzero when answered.
  virtual int GetValue(const char* key, int32_t type, int32_t index, int32_t reserved, void* result,
                       CTARNpApp* sender) = 0;
  virtual int SetValue(ParamRequest* request) = 0;
};
