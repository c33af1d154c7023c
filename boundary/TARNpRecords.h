// Records shared with the host. Field order is part of the boundary; integer
// fields have fixed widths, pointers are 32 bits on the 32-bit build.
#pragma once

#include <cstdint>

#include "windows.h"

class CFrameWnd;
class CTARNpApp;

// Handed to TARNpStartPlugin; read once during the start.
struct TARNpStartInfo {
  CFrameWnd* hostFrame;    // receives every host message, hosts the forms
  uint16_t language;       // LANGID of the host's user interface; 1041 Japanese
  const char* rootPath;    // $(ORU_ROOT)
  const char* configPath;  // $(ORU_CFG)
};

// The CPU record: vendor, name, target.
enum { kCpuVendor = 0, kCpuName = 1, kCpuTarget = 2, kCpuRecordSize = 3 };

// Filled by GetPluginInfo: six texts owned by the plug-in object.
struct TARNpPluginInfo {
  const char* shortName;
  const char* productName;
  const char* fileVersion;
  const char* fileDescription;
  const char* legalNotice;
  const char* pluginId;  // GUID in registry form, 38 characters
};

// A value request: host message 32774 (the plug-in asks) and command 32780
// (the host asks).
struct ParamRequest {
  const char* key;
  int32_t type;       // kParamInteger or kParamText
  int32_t index;      // element of a keyed list, else 0
  int32_t reserved;   // 0
  void* result;       // an int32_t, or a text buffer of kParamTextSize bytes
  CTARNpApp* sender;  // the asking plug-in, or null
};
enum { kParamInteger = 0, kParamText = 1, kParamTextSize = 256 };

// Command 33025: the arguments of MFC command routing, passed on unchanged.
struct TARNpCommandRoute {
  uint32_t id;
  int32_t code;
  void* extra;
  void* handlerInfo;
};

// Command 33027.
struct TARNpFormInfo {
  HWND window;     // out
  char* name;      // in: the host's buffer of kFormNameSize bytes
  int32_t value1;  // out
  int32_t value2;  // out
  int32_t value3;  // out
};
enum { kFormNameSize = 255 };

// One line of output: lParam of message 32769 and the argument of the output callback.
struct OutputLine {
  int32_t kind;      // kLineProgress or kLineDetail
  int32_t reserved;  // 0
  uint32_t length;   // bytes of text, without the terminating zero
  const char* text;
};
enum { kLineProgress = 1, kLineDetail = 3 };

typedef void (*OutputCallback)(const OutputLine* line);

// Messages the plug-in sends to the host frame.
enum : UINT {
  kMsgOutputLine = 32769,
  kMsgAddKernelObject = 32771,
  kMsgRemoveKernelObject = 32772,
  kMsgParamQuery = 32774,
};
// Categories of message 32774.
enum { kCategoryKernel = 1, kCategoryCpu = 2 };

// Host commands (ExecuteCommand): index and record, then the answer.
enum : uint32_t {
  kCmdGetValue = 32780,      // kMiddlewareKind (else 0), ParamRequest: 1 when the value was written, else 0
  kCmdSetValue = 32782,      // kMiddlewareKind, ParamRequest: 0, nothing changes
  kCmdRouteCommand = 33025,  // form number, TARNpCommandRoute: nonzero when the form handled it
  kCmdFormCount = 33026,     // ignored, int32_t receiving the number of forms: 1
  kCmdFormInfo = 33027,      // form number, TARNpFormInfo: 1, 0 for no such form or no record
  kCmdShowForm = 33028,      // form number, ignored: 1
  kCmdReserved1 = 33029,     // ignored, ignored: 1
  kCmdReserved2 = 33030,     // ignored, ignored: 1
  kCmdCommitForm = 33031,    // ignored, ignored: 1 when the current form was committed, else 0
  kCmdStepBack = 33040,      // ignored, ignored: 1
};
// The plug-in kind of middleware plug-ins; the index of commands addressed to them.
enum { kMiddlewareKind = 4 };

#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(TARNpStartInfo) == 16 && offsetof(TARNpStartInfo, rootPath) == 8, "start record layout");
static_assert(sizeof(TARNpPluginInfo) == 24, "information record layout");
static_assert(sizeof(ParamRequest) == 24 && offsetof(ParamRequest, sender) == 20, "request layout");
static_assert(sizeof(TARNpCommandRoute) == 16, "command route layout");
static_assert(sizeof(TARNpFormInfo) == 20, "form information layout");
static_assert(sizeof(OutputLine) == 16, "output line layout");
#endif
