// The plug-in's exported functions and its table of 17 entries.
//
// Each entry below says what it takes and what it answers. "Failed" is what
// the entry answers when there is no plug-in object (before the start, after
// the finish) or when the call failed inside the plug-in: nothing is thrown
// out of an entry.
#pragma once

#include "boundary/TARNpRecords.h"

// Table slots, in table order.
enum TARNpEntry {
  kGetApiVersion,
  kGetPluginInfo,
  kGetIconId,
  kGetBitmapId,
  kGetSmallIcon,
  kGetBitmap,
  kExecuteCommand,
  kOnHostEvent,
  kNewProject,
  kOpenProject,
  kReloadProject,
  kSaveProject,
  kGenerateSources,
  kAcceptRequest,
  kCheckSettings,
  kApproveRequest,
  kOnHostRequest,
  kEntryCount
};

typedef void (*TARNpApiEntry)();

// The signature of each slot; the host casts the slot to it.

// Answers 110. Failed: 0.
typedef int (*GetApiVersionFn)();
// Fills the host's record with six texts the plug-in object owns until the
// finish; a null record is left alone. Failed: nothing is written.
typedef void (*GetPluginInfoFn)(TARNpPluginInfo* info);
// Answers 1002, the resource id of the plug-in's icon. Failed: 0.
typedef int (*GetIconIdFn)();
// Answers 1003, the resource id of the plug-in's bitmap. Failed: 0.
typedef int (*GetBitmapIdFn)();
// Answers the icon at the system's small-icon size, null when it does not
// load. Failed: null.
typedef HICON (*GetSmallIconFn)();
// Answers the bitmap, null when it does not load. Failed: null.
typedef HBITMAP (*GetBitmapFn)();
// Takes a command code (kCmd...), an index and the command's record; answers
// what the command answers (see kCmd...), 0 for an unknown code. Failed: 0.
typedef int (*ExecuteCommandFn)(uint32_t code, uint32_t index, void* record);
// Takes a value, which is ignored; answers nothing.
typedef void (*OnHostEventFn)(int32_t value);
// Takes the project file's path, or null; answers 0. Failed: -1.
typedef int (*NewProjectFn)(const char* path);
// Takes the project file's path; answers 0, whether the file read or not.
// Failed: -1.
typedef int (*OpenProjectFn)(const char* path);
// Takes a value, which is ignored; answers 0. Failed: -1.
typedef int (*ReloadProjectFn)(int32_t value);
// Takes the path to save to; its extension picks the project section or the
// XML export. Answers 1 when saved, 0 when not. Failed: -1.
typedef int (*SaveProjectFn)(const char* path);
// Takes the output directory and the compiler's name; answers 0, each step's
// success or failure goes to the host as a line of output. Failed: -1.
typedef int (*GenerateSourcesFn)(const char* outputDir, const char* compiler);
// Takes a value; answers 0. Failed: -1.
typedef int (*AcceptRequestFn)(int32_t value);
// Runs the checks, each failure a line of output; answers true when none
// failed, false when one did. Failed: false.
typedef bool (*CheckSettingsFn)();
// Takes a value; answers true. Failed: false.
typedef bool (*ApproveRequestFn)(int32_t value);
// Takes two values, which are ignored; answers 0. Failed: -1.
typedef int (*OnHostRequestFn)(int32_t first, int32_t second);

// Answers the table, kEntryCount slots, none null; it stays valid while the
// library is loaded, and its entries answer "failed" outside a start.
typedef TARNpApiEntry* (*GetPluginApiFn)();
// Takes the start record, the CPU record (kCpuRecordSize texts) and the path
// of the plug-in definition file, and starts the plug-in. Answers 0, also
// when the definition file does not read (the plug-in shows a box), when the
// plug-in is started already and when the start failed inside it; -1 when
// the plug-in object cannot be made.
typedef int (*TARNpStartPluginFn)(const TARNpStartInfo* start, const char* const* cpu, const char* definitionFile);
// Finishes what the start began and deletes the plug-in object; without a
// start it does nothing.
typedef void (*TARNpFinishPluginFn)();

extern "C" {
TARNpApiEntry* GetPluginApi();
int TARNpStartPlugin(const TARNpStartInfo* start, const char* const* cpu, const char* definitionFile);
void TARNpFinishPlugin();
}
