// One CPU core of the target, as the host reports it.
#pragma once

#include <cstdint>
#include <string>

struct CoreInfo {
  int32_t id = 0;         // CFG_CPU_COREID
  std::string name;       // CFG_CPU_CORE
  std::string directory;  // CFG_CPU_CORE_DIR
};
