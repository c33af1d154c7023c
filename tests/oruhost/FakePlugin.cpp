// A small stand-in for the plug-in: it sends every message and uses every
// record the host answers, so the host is tested without the real plug-in.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "afxframewnd.h"
#include "boundary/TARNFixedMemPool.h"
#include "boundary/TARNTask.h"
#include "boundary/TARNpApi.h"
#include "winpath.h"

namespace {

// Set by TARNpStartPlugin and used by Send, so no message can go to the host before the start call
// has stored it.
HWND hostWindow = nullptr;
// Filled at the start. GetPluginInfo hands out pointers into these strings, so they must not be
// changed while the host still reads them.
std::string texts[6];
// The host is given the addresses of these two objects, so they have static storage and outlive
// the calls that register them.
Kernel::Brevo::CTARNTask task;
Kernel::Brevo::CTARNFixedMemPool pool;

// Written as byte escapes so that the text stays in code page 932 whatever the encoding of this
// source file.
const char kSuccess[] = "\x90\xAC\x8C\xF7";  // 成功 in code page 932
const char kFailure[] = "\x8E\xB8\x94\x73";  // 失敗

// The records passed here live on the stack of the calling function, and answers are read from
// them right after the call. This works because SendMessage returns only when the message has been
// handled.
LRESULT Send(UINT message, WPARAM wParam, const void* record) {
  return SendMessageA(hostWindow, message, wParam, reinterpret_cast<LPARAM>(record));
}

// Like the plug-in, the line is echoed to the console.
void Line(int32_t kind, const std::string& text) {
  // The length is in bytes without the terminating zero, so kSuccess adds 4 to it for its two
  // characters. The copy printed below is flushed at once, so it does not wait in the buffer while
  // the host goes on.
  OutputLine line = {kind, 0, static_cast<uint32_t>(text.size()), text.c_str()};
  Send(kMsgOutputLine, 0, &line);
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
}

// Returns what the host returned, with zero meaning no answer. The value is written through the
// pointer in the request, so callers set it beforehand.
int AskInteger(WPARAM category, const char* key, int32_t index, int32_t& value) {
  ParamRequest request = {key, kParamInteger, index, 0, &value, nullptr};
  return static_cast<int>(Send(kMsgParamQuery, category, &request));
}

std::string AskText(WPARAM category, const char* key, int32_t index) {
  // The host writes its answer into this buffer, so kParamTextSize is the room it has. If it gives
  // no answer the result is "?", which then shows up in the line built from it.
  char text[kParamTextSize] = {};
  ParamRequest request = {key, kParamText, index, 0, text, nullptr};
  return Send(kMsgParamQuery, category, &request) ? std::string(text) : std::string("?");
}

int GetApiVersion() { return 110; }

void GetPluginInfo(TARNpPluginInfo* info) {
  const char** slots = &info->shortName;
  for (int i = 0; i < 6; ++i) slots[i] = texts[i].c_str();
}

int GetIconId() { return 1002; }
int GetBitmapId() { return 1003; }
HICON GetSmallIcon() { return nullptr; }
HBITMAP GetBitmap() { return nullptr; }

int ExecuteCommand(uint32_t code, uint32_t index, void* record) {
  auto* request = static_cast<ParamRequest*>(record);
  if (code != kCmdGetValue || index != kMiddlewareKind || std::strcmp(request->key, "CFG_WISP_MTU") != 0) return 0;
  if (request->type == kParamText)
    std::strcpy(static_cast<char*>(request->result), "247 bytes");
  else
    *static_cast<int32_t*>(request->result) = 247;
  return 1;
}

void OnHostEvent(int32_t) {}

// A project named "unread..." cannot be read: the box of the plug-in's reader.
bool ProjectRead(const char* path) {
  if (!path || !std::strstr(path, "unread")) return true;
  MessageBoxA(nullptr, "Message: read error", nullptr, MB_ICONERROR | MB_OK);
  return false;
}

// Registers a task and a pool on core 2, as the use switch does.
int NewProject(const char* path) {
  ProjectRead(path);
  Line(kLineProgress, std::string("new ") + (path ? path : "(none)"));
  Send(kMsgAddKernelObject, (2u << 16) | Kernel::Brevo::CTARNTask::kKind, &task);
  Send(kMsgAddKernelObject, (2u << 16) | Kernel::Brevo::CTARNFixedMemPool::kKind, &pool);
  return 0;
}

// Asks the user, as the use switch does when it is turned off.
int OpenProject(const char* path) {
  if (!ProjectRead(path)) return 0;
  const int answer = MessageBoxA(nullptr, "Clear all?\nReally", nullptr, MB_YESNO | MB_ICONQUESTION);
  Line(kLineProgress, std::string("open ") + path + (answer == IDYES ? " yes" : " no"));
  return 0;
}

int ReloadProject(int32_t) {
  // Takes back the task with the same core, kind and address that NewProject registered it with;
  // the pool stays registered.
  Send(kMsgRemoveKernelObject, (2u << 16) | Kernel::Brevo::CTARNTask::kKind, &task);
  return 0;
}

// Answers whether the host wrote its file first.
int SaveProject(const char* path) {
  // The path arrives in Windows form and has to be translated before stat can find the file.
  struct stat status;
  return stat(WinPathToNative(path).c_str(), &status) == 0 ? 1 : 0;
}

// One line per "file"; the compiler "bad" makes the second one fail.
int GenerateSources(const char* outputDir, const char* compiler) {
  const std::string core = AskText(kCategoryCpu, "CFG_CPU_CORE_DIR", 0);
  Line(kLineProgress, std::string(outputDir) + "\\" + core + "\\a.c :" + kSuccess);
  // The failure is told through lines alone and the function still returns 0, so the host has to
  // judge the run by the text it receives.
  if (std::strcmp(compiler, "bad") == 0) {
    Line(kLineProgress, std::string(outputDir) + "\\b.c :" + kFailure);
    Line(kLineDetail, "\tcannot open b.c");
  }
  return 0;
}

int AcceptRequest(int32_t) { return 0; }

// Priorities of all tasks must be 4.
bool CheckSettings() {
  int32_t count = 0;
  if (!AskInteger(kCategoryKernel, "CFG_TSK_COUNT", 0, count)) return false;
  bool passed = true;
  for (int32_t i = 0; i < count; ++i) {
    int32_t priority = 0;
    if (!AskInteger(kCategoryKernel, "CFG_ITSKPRI", i, priority) || priority != 4) {
      Line(kLineDetail, "priority of " + AskText(kCategoryKernel, "CFG_TSKID", i));
      passed = false;
    }
  }
  return passed;
}

bool ApproveRequest(int32_t) { return true; }
int OnHostRequest(int32_t, int32_t) { return 0; }

template <class Fn>
TARNpApiEntry Slot(Fn fn) {
  return reinterpret_cast<TARNpApiEntry>(fn);
}

// Static because GetPluginApi returns a pointer to it, which must stay valid after that call.
TARNpApiEntry table[kEntryCount];

}  // namespace

extern "C" {

__attribute__((visibility("default"))) TARNpApiEntry* GetPluginApi() {
  const TARNpApiEntry entries[kEntryCount] = {
      Slot(GetApiVersion),  Slot(GetPluginInfo),  Slot(GetIconId),       Slot(GetBitmapId),   Slot(GetSmallIcon),
      Slot(GetBitmap),      Slot(ExecuteCommand), Slot(OnHostEvent),     Slot(NewProject),    Slot(OpenProject),
      Slot(ReloadProject),  Slot(SaveProject),    Slot(GenerateSources), Slot(AcceptRequest), Slot(CheckSettings),
      Slot(ApproveRequest), Slot(OnHostRequest)};
  std::memcpy(table, entries, sizeof table);
  return table;
}

// The information texts show what the start record carried.
__attribute__((visibility("default"))) int TARNpStartPlugin(const TARNpStartInfo* start, const char* const* cpu,
                                                            const char* definitionFile) {
  hostWindow = start->hostFrame->GetSafeHwnd();
  texts[0] = "FAKE " + std::to_string(start->language);
  texts[1] = start->rootPath;
  texts[2] = start->configPath;
  texts[3] = definitionFile;
  texts[4] = std::string(cpu[kCpuVendor]) + "/" + cpu[kCpuName] + "/" + cpu[kCpuTarget];
  texts[5] = std::string("id ") + kSuccess;
  task.id = "ID_BLE_CTL_TSK";
  task.priority = 4;
  task.name = "BLE control";
  pool.id = "ID_BLE_EVT_MPF";
  pool.blockSize = 600;
  pool.blockCount = 8;
  struct stat status;
  if (stat(WinPathToNative(definitionFile).c_str(), &status) != 0)
    MessageBoxA(nullptr, "Error: File missing\nMessage: cannot open file", nullptr, MB_ICONEXCLAMATION | MB_OK);
  return 0;
}

// Still sends a line to the host, so the host's window must be able to take messages until this
// call has returned.
__attribute__((visibility("default"))) void TARNpFinishPlugin() { Line(kLineProgress, "finished"); }
}
