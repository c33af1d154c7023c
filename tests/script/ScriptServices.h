// Value requests answered the way the document answers the scripts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "FakePluginServices.h"

class ScriptServices : public FakePluginServices {
public:
  struct Request {
    std::string key;
    int32_t type = -1;
    int32_t index = -1;
    int32_t reserved = -1;
    CTARNpApp* sender = nullptr;
    bool startedClear = false;  // the result area was all zeros on entry
  };

  // Integer keys come as decimal text when asked as text; text keys are copied
  // without a terminating zero; the key "THROWS" throws.
  int RequestValue(const char* key, int32_t type, int32_t index, int32_t reserved, void* result,
                   CTARNpApp* sender) override {
    std::size_t size = type == 1 ? 256 : sizeof(int32_t);
    const char* bytes = static_cast<const char*>(result);
    last = {key, type, index, reserved, sender, std::all_of(bytes, bytes + size, [](char c) { return c == 0; })};
    if (last.key == "THROWS") throw std::runtime_error("no value");
    auto integer = integers.find(key);
    if (integer != integers.end()) {
      if (type == 1) {
        std::string text = std::to_string(integer->second);
        std::memcpy(result, text.c_str(), text.size() + 1);
      } else {
        *static_cast<int32_t*>(result) = integer->second;
      }
      return 1;
    }
    auto text = texts.find(key);
    if (text == texts.end() || type != 1) return 0;
    std::memcpy(result, text->second.data(), std::min<std::size_t>(text->second.size(), 256));
    return 1;
  }

  Request last;
};
