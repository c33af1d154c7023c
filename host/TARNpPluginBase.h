// The plug-in interface the host's entry points reach. Slot order is fixed:
// destructor, the six kind interfaces, then the nineteen operations.
#pragma once

#include "boundary/TARNpRecords.h"

class CTARNpPluginBase {
public:
  virtual ~CTARNpPluginBase() = default;

  // The object as a plug-in of kind 1 to 6, or null.
  virtual CTARNpPluginBase* GetKindInterface1() { return nullptr; }
  virtual CTARNpPluginBase* GetKindInterface2() { return nullptr; }
  virtual CTARNpPluginBase* GetKindInterface3() { return nullptr; }
  virtual CTARNpPluginBase* GetKindInterface4() { return nullptr; }
  virtual CTARNpPluginBase* GetKindInterface5() { return nullptr; }
  virtual CTARNpPluginBase* GetKindInterface6() { return nullptr; }

  virtual int Start(const TARNpStartInfo* start, const char* const* cpu, const char* definitionFile) = 0;
  virtual void Finish() = 0;
  virtual int GetApiVersion() = 0;
  virtual void GetPluginInfo(TARNpPluginInfo* info) = 0;
  virtual int GetIconId() = 0;
  virtual int GetBitmapId() = 0;
  virtual HICON GetSmallIcon() = 0;
  virtual HBITMAP GetBitmap() = 0;
  virtual int ExecuteCommand(uint32_t code, uint32_t index, void* record) = 0;
  virtual void OnHostEvent(int32_t value) = 0;
  virtual int NewProject(const char* path) = 0;
  virtual int OpenProject(const char* path) = 0;
  virtual int ReloadProject(int32_t value) = 0;
  virtual int SaveProject(const char* path) = 0;
  virtual int GenerateSources(const char* outputDir, const char* compiler) = 0;
  virtual int AcceptRequest(int32_t value) = 0;
  virtual bool CheckSettings() = 0;
  virtual bool ApproveRequest(int32_t value) = 0;
  virtual int OnHostRequest(int32_t first, int32_t second) = 0;
};
