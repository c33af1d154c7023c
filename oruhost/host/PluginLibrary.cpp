// Loading the plug-in library and resolving its boundary.
#include "oruhost/host/PluginLibrary.h"

#include "oruhost/system/HostSystem.h"

// Through the function type that stands for any, as FARPROC's own type differs between systems.
template <class Fn>
static Fn Export(HMODULE module, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// Empty when every slot of the table is set, else what is missing.
static std::string CheckTable(TARNpApiEntry* table) {
  if (!table) return "GetPluginApi answers no table";
  for (int slot = 0; slot < kEntryCount; ++slot) {
    if (!table[slot]) return "entry " + std::to_string(slot) + " of the plug-in's table is empty";
  }
  return std::string();
}

PluginLibrary::~PluginLibrary() { Unload(); }

bool PluginLibrary::Load(const std::string& winPath, const std::string& given, std::string& error) {
  Unload();
  HMODULE module = LoadLibraryA(winPath.c_str());
  if (!module) {
    error = "cannot load the plug-in '" + given + "': " + SystemReason(GetLastError(), given);
    return false;
  }
  auto getApi = Export<GetPluginApiFn>(module, "GetPluginApi");
  auto start = Export<TARNpStartPluginFn>(module, "TARNpStartPlugin");
  auto finish = Export<TARNpFinishPluginFn>(module, "TARNpFinishPlugin");
  if (!getApi || !start || !finish) {
    error = "'" + given + "' is no plug-in: it does not export GetPluginApi, TARNpStartPlugin and TARNpFinishPlugin";
    FreeLibrary(module);
    return false;
  }
  TARNpApiEntry* table = getApi();
  error = CheckTable(table);
  if (!error.empty()) {
    error = "'" + given + "' is no plug-in: " + error;
    FreeLibrary(module);
    return false;
  }
  module_ = module;
  start_ = start;
  finish_ = finish;
  table_ = table;
  return true;
}

void PluginLibrary::Unload() {
  if (module_) FreeLibrary(module_);
  module_ = nullptr;
  start_ = nullptr;
  finish_ = nullptr;
  table_ = nullptr;
}
