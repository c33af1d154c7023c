// The record a form is created with.
#pragma once

#include <cstdint>

namespace GUI {

struct TARNpFormContext {
  void* first;     // the plug-in's document (a CMWispDocument)
  int32_t second;  // 0
};

}  // namespace GUI
