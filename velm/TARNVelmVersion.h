// One middleware version: the files that show it is installed, its own file
// lists, semaphores and parameters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "boundary/TARNSemaphore.h"
#include "velm/TARNVelmCategory.h"

namespace VELM {

class CTARNVelmVersion : public CTARNVelmCategory {
public:
  ~CTARNVelmVersion() override;

  void ClearChildren() override;
  void Load(const PropertyNode& node, CTARNVelmElement* parent) override;

  // The name as a number: "0x" and hexadecimal digits, else its leading decimal digits.
  uint32_t GetVersionNumber() const;
  // True when there are install files and every one exists (path macros expanded).
  bool IsInstalled() const;

  std::vector<std::string> installFiles;
  std::vector<std::string> copyFiles;
  std::vector<std::string> scriptFiles;
  std::vector<Kernel::Brevo::CTARNSemaphore> semaphores;
};

}  // namespace VELM
