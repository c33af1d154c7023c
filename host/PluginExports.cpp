// The three exported functions and the table of 17 entries. Each entry finds
// the plug-in object through the instance pointer, or answers its default.
#include "boundary/TARNpApi.h"

#include "host/Wisp.h"

// The only functions the library exports: on Windows a marked function also
// turns off the linker's export of everything else.
#if defined(_WIN32)
#define WISP_EXPORT extern "C" __declspec(dllexport)
#else
// C linkage keeps the exported names undecorated, so the host can look them up by their plain
// names. Default visibility exports them even when the library is built with hidden symbols.
#define WISP_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

CWisp* g_instance = nullptr;  // the single plug-in object
CWisp* g_started = nullptr;   // set by every start, read by the finish
// Static storage: the pointer GetPluginApi returns stays valid as long as the library is loaded,
// and the caller must not free it.
TARNpApiEntry g_table[kEntryCount];

// Calls the operation on the instance, or answers the default; nothing thrown
// inside the plug-in leaves through the table.
template <typename Result, typename Call>
Result Forward(Result fallback, Call call) {
  // The instance is null before the first start and from the beginning of the finish on, so an
  // entry called then gets its default.
  if (!g_instance) return fallback;
  try {
    return call(*g_instance);
  } catch (...) {
    return fallback;
  }
}

// Separate from Forward because an operation without a result has no fallback to answer.
template <typename Call>
void ForwardVoid(Call call) {
  if (!g_instance) return;
  try {
    call(*g_instance);
  } catch (...) {
  }
}

int EntryGetApiVersion() {
  return Forward(0, [](CWisp& w) { return w.GetApiVersion(); });
}
void EntryGetPluginInfo(TARNpPluginInfo* info) {
  ForwardVoid([&](CWisp& w) { w.GetPluginInfo(info); });
}
int EntryGetIconId() {
  return Forward(0, [](CWisp& w) { return w.GetIconId(); });
}
int EntryGetBitmapId() {
  return Forward(0, [](CWisp& w) { return w.GetBitmapId(); });
}
HICON EntryGetSmallIcon() {
  // The result type is named because a bare nullptr would be deduced as std::nullptr_t instead of
  // the handle type.
  return Forward<HICON>(nullptr, [](CWisp& w) { return w.GetSmallIcon(); });
}
HBITMAP EntryGetBitmap() {
  return Forward<HBITMAP>(nullptr, [](CWisp& w) { return w.GetBitmap(); });
}
int EntryExecuteCommand(uint32_t code, uint32_t index, void* record) {
  return Forward(0, [&](CWisp& w) { return w.ExecuteCommand(code, index, record); });
}
void EntryOnHostEvent(int32_t value) {
  ForwardVoid([&](CWisp& w) { w.OnHostEvent(value); });
}
int EntryNewProject(const char* path) {
  // The project operations answer -1 when there is no instance or something was thrown, which
  // keeps that case apart from the 0 or 1 the operation itself returns.
  return Forward(-1, [&](CWisp& w) { return w.NewProject(path); });
}
int EntryOpenProject(const char* path) {
  return Forward(-1, [&](CWisp& w) { return w.OpenProject(path); });
}
int EntryReloadProject(int32_t value) {
  return Forward(-1, [&](CWisp& w) { return w.ReloadProject(value); });
}
int EntrySaveProject(const char* path) {
  return Forward(-1, [&](CWisp& w) { return w.SaveProject(path); });
}
int EntryGenerateSources(const char* outputDir, const char* compiler) {
  return Forward(-1, [&](CWisp& w) { return w.GenerateSources(outputDir, compiler); });
}
int EntryAcceptRequest(int32_t value) {
  return Forward(-1, [&](CWisp& w) { return w.AcceptRequest(value); });
}
bool EntryCheckSettings() {
  return Forward(false, [](CWisp& w) { return w.CheckSettings(); });
}
bool EntryApproveRequest(int32_t value) {
  return Forward(false, [&](CWisp& w) { return w.ApproveRequest(value); });
}
int EntryOnHostRequest(int32_t first, int32_t second) {
  return Forward(-1, [&](CWisp& w) { return w.OnHostRequest(first, second); });
}

// Erases the signature so that every entry fits one table type. The compiler no longer compares an
// entry's parameters with what the host passes, so a changed signature has to be changed on both
// sides.
template <typename Function>
TARNpApiEntry Slot(Function function) {
  return reinterpret_cast<TARNpApiEntry>(function);
}

}  // namespace

CWisp* GetWispInstance() { return g_instance; }

// May be called before the start: the entries look up the instance when they are called, not when
// the table is filled. A repeated call writes the same pointers again.
WISP_EXPORT TARNpApiEntry* GetPluginApi() {
  g_table[kGetApiVersion] = Slot(&EntryGetApiVersion);
  g_table[kGetPluginInfo] = Slot(&EntryGetPluginInfo);
  g_table[kGetIconId] = Slot(&EntryGetIconId);
  g_table[kGetBitmapId] = Slot(&EntryGetBitmapId);
  g_table[kGetSmallIcon] = Slot(&EntryGetSmallIcon);
  g_table[kGetBitmap] = Slot(&EntryGetBitmap);
  g_table[kExecuteCommand] = Slot(&EntryExecuteCommand);
  g_table[kOnHostEvent] = Slot(&EntryOnHostEvent);
  g_table[kNewProject] = Slot(&EntryNewProject);
  g_table[kOpenProject] = Slot(&EntryOpenProject);
  g_table[kReloadProject] = Slot(&EntryReloadProject);
  g_table[kSaveProject] = Slot(&EntrySaveProject);
  g_table[kGenerateSources] = Slot(&EntryGenerateSources);
  g_table[kAcceptRequest] = Slot(&EntryAcceptRequest);
  g_table[kCheckSettings] = Slot(&EntryCheckSettings);
  g_table[kApproveRequest] = Slot(&EntryApproveRequest);
  g_table[kOnHostRequest] = Slot(&EntryOnHostRequest);
  return g_table;
}

WISP_EXPORT int TARNpStartPlugin(const TARNpStartInfo* start, const char* const* cpu, const char* definitionFile) {
  try {
    // A second start without a finish between them keeps the existing object, whose own Start then
    // returns 0 at once.
    if (!g_instance) g_instance = new CWisp;
  } catch (...) {
    g_instance = nullptr;
  }
  // Also assigned when the construction failed; it is null then, and a following finish does
  // nothing.
  g_started = g_instance;
  if (!g_instance) return -1;
  try {
    return g_instance->Start(start, cpu, definitionFile);
  } catch (...) {
    return 0;
  }
}

WISP_EXPORT void TARNpFinishPlugin() {
  if (!g_started) return;
  CWisp* wisp = g_started;
  // Both pointers are cleared before Finish runs, because Finish deletes the object. Entries and
  // output lines that arrive meanwhile find no instance, a second finish returns early, and a
  // later start builds a new object.
  g_instance = nullptr;
  g_started = nullptr;
  try {
    wisp->Finish();
  } catch (...) {
  }
}
