// A stand-in for the plug-in object's services, installed for one test.
#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/PluginServices.h"

// Answers the service calls from public fields a test fills in, and keeps a list of the messages
// sent to the host. Construction installs the object and destruction puts null back, so code that
// asks for the services must run within its lifetime. Fields are read at each call, so changes
// take effect at once.
class FakePluginServices : public PluginServices {
public:
  struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };

  // Two of these must not overlap: the first one destroyed leaves null installed, even while the
  // other lives.
  FakePluginServices() { SetPluginServices(this); }
  ~FakePluginServices() override { SetPluginServices(nullptr); }

  LRESULT SendToHost(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Recorded before the answer is made, so a script in onSend already finds its own message last
    // in the list.
    sent.push_back({message, wParam, lParam});
    return onSend ? onSend(message, wParam, lParam) : hostAnswer;
  }
  CTARNpApp* GetApp() override { return app; }
  HMODULE GetPluginModule() override { return pluginModule; }
  HINSTANCE GetResourceModule() override { return resourceModule; }
  LANGID GetLanguage() override { return language; }
  const std::string& GetRootPath() override { return rootPath; }
  const std::string& GetConfigPath() override { return configPath; }
  const std::string& GetStyleSheetPath() override { return styleSheetPath; }
  // Answers integer keys from `integers` and text keys from `texts`.
  int RequestValue(const char* key, int32_t type, int32_t, int32_t, void* result, CTARNpApp*) override {
    if (type == 0) {
      auto found = integers.find(key);
      if (found == integers.end()) return 0;
      *static_cast<int32_t*>(result) = found->second;
      return 1;
    }
    auto found = texts.find(key);
    if (found == texts.end()) return 0;
    // Zeros fill the rest of the 255 bytes, so `result` needs that much room even for a short
    // text.
    std::strncpy(static_cast<char*>(result), found->second.c_str(), 255);
    return 1;
  }

  std::vector<Message> sent;
  LRESULT hostAnswer = 0;
  // When set, answers the messages instead of hostAnswer (a scripted host).
  std::function<LRESULT(UINT, WPARAM, LPARAM)> onSend;
  CTARNpApp* app = nullptr;
  HMODULE pluginModule = nullptr;
  HINSTANCE resourceModule = nullptr;
  LANGID language = 1041;
  std::string rootPath = "C:\\root";
  std::string configPath = "C:\\cfg";
  std::string styleSheetPath;
  std::map<std::string, int32_t> integers;
  std::map<std::string, std::string> texts;
};
