// The plug-in's exported functions and its table of 17 entries.
#pragma once

#include "boundary/TARNpRecords.h"

// Table slots, in table order.
enum TARNpEntry {
  kGetApiVersion, kGetPluginInfo, kGetIconId, kGetBitmapId, kGetSmallIcon, kGetBitmap, kExecuteCommand,
  kOnHostEvent, kNewProject, kOpenProject, kReloadProject, kSaveProject, kGenerateSources, kAcceptRequest,
  kCheckSettings, kApproveRequest, kOnHostRequest, kEntryCount
};

typedef void (*TARNpApiEntry)();

// The signature of each slot; the host casts the slot to it.
typedef int (*GetApiVersionFn)();
typedef void (*GetPluginInfoFn)(TARNpPluginInfo* info);
typedef int (*GetIconIdFn)();
typedef int (*GetBitmapIdFn)();
typedef HICON (*GetSmallIconFn)();
typedef HBITMAP (*GetBitmapFn)();
typedef int (*ExecuteCommandFn)(uint32_t code, uint32_t index, void* record);
typedef void (*OnHostEventFn)(int32_t value);
typedef int (*NewProjectFn)(const char* path);
typedef int (*OpenProjectFn)(const char* path);
typedef int (*ReloadProjectFn)(int32_t value);
typedef int (*SaveProjectFn)(const char* path);
typedef int (*GenerateSourcesFn)(const char* outputDir, const char* compiler);
typedef int (*AcceptRequestFn)(int32_t value);
typedef bool (*CheckSettingsFn)();
typedef bool (*ApproveRequestFn)(int32_t value);
typedef int (*OnHostRequestFn)(int32_t first, int32_t second);

typedef TARNpApiEntry* (*GetPluginApiFn)();
typedef int (*TARNpStartPluginFn)(const TARNpStartInfo* start, const char* const* cpu, const char* definitionFile);
typedef void (*TARNpFinishPluginFn)();

extern "C" {
TARNpApiEntry* GetPluginApi();
int TARNpStartPlugin(const TARNpStartInfo* start, const char* const* cpu, const char* definitionFile);
void TARNpFinishPlugin();
}
