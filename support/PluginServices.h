// What the lower layers need of the plug-in object, reached through the
// process-wide instance pointer. CWisp implements it; unit tests fake it.
#pragma once

#include <cstdint>
#include <string>

#include "windows.h"

class CTARNpApp;

class PluginServices {
public:
  virtual ~PluginServices() = default;

  // A synchronous message to the host frame's window; the host's answer.
  virtual LRESULT SendToHost(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // The plug-in's own host facade: the sender of its own parameter requests.
  virtual CTARNpApp* GetApp() = 0;
  // The plug-in library itself (icon, bitmap, module file name, scripts beside it).
  virtual HMODULE GetPluginModule() = 0;
  // The module the resource guards make current: the language library or the plug-in.
  virtual HINSTANCE GetResourceModule() = 0;
  virtual LANGID GetLanguage() = 0;
  virtual const std::string& GetRootPath() = 0;
  virtual const std::string& GetConfigPath() = 0;
  // The style sheet named by the plug-in definition file, macros expanded.
  virtual const std::string& GetStyleSheetPath() = 0;
  // The document's value request (its GetValue); the script functions ask through it.
  virtual int RequestValue(const char* key, int32_t type, int32_t index, int32_t reserved, void* result,
                           CTARNpApp* sender) = 0;
};

// Null before the start and after the finish.
PluginServices* GetPluginServices();
void SetPluginServices(PluginServices* services);
