// The target the project is configured for, as the host describes it to
// the plug-in: the CPU id, its cores and whether it has an FPU.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CoreDescription {
  int32_t id;
  std::string name;       // e.g. CM33; picks the plug-in's per-core generation entry
  std::string directory;  // the core's output directory under the generation directory
};

enum class FpuState { kAbsent, kPresent, kNotAnswered };

struct Target {
  int32_t cpuId = 0;
  std::vector<CoreDescription> cores = {{0, "CM33", "core0"}};
  FpuState fpu = FpuState::kPresent;
};
