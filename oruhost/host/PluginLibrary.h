// The plug-in library as the host sees it: the file, its three exports and
// its table of entries.
#pragma once

#include <string>

#include "boundary/TARNpApi.h"

class PluginLibrary {
public:
  PluginLibrary() = default;
  ~PluginLibrary();
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  // Loads the file (a Windows path) and resolves the exports and the table.
  // On failure nothing stays loaded and error says what went wrong, naming
  // the file as `given` (the path the user gave).
  bool Load(const std::string& winPath, const std::string& given, std::string& error);
  void Unload();
  bool IsLoaded() const { return module_ != nullptr; }

  int StartPlugin(const TARNpStartInfo* start, const char* const* cpu, const char* definitionFile) const {
    return start_(start, cpu, definitionFile);
  }
  void FinishPlugin() const { finish_(); }

  // The table slot cast to its signature.
  template <class Fn>
  Fn Entry(TARNpEntry slot) const {
    return reinterpret_cast<Fn>(table_[slot]);
  }

private:
  HMODULE module_ = nullptr;
  TARNpStartPluginFn start_ = nullptr;
  TARNpFinishPluginFn finish_ = nullptr;
  TARNpApiEntry* table_ = nullptr;
};
