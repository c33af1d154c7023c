// Questions to the host (message 32774) about its own keys.
#pragma once

#include <cstdint>
#include <string>

#include "boundary/TARNpRecords.h"

// The result area of a text question.
struct HostText {
  char bytes[kParamTextSize] = {};

  void Clear();
  // Up to the first zero byte; the whole buffer when the host left none.
  std::string Text() const;
};

// Each question is a ParamRequest alive for the one synchronous message; the
// host's answer is nonzero when it wrote the result.
class HostQuery {
public:
  HostQuery(int32_t category, CTARNpApp* sender);

  LRESULT AskInteger(const char* key, int32_t index, int32_t& result) const;
  LRESULT AskText(const char* key, int32_t index, HostText& result) const;

private:
  LRESULT Ask(const char* key, int32_t type, int32_t index, void* result) const;

  int32_t category;   // kCategoryKernel or kCategoryCpu
  CTARNpApp* sender;  // the asking plug-in, or null
};
