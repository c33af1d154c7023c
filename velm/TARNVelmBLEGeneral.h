// The General category: parameters and controls, and the kernel objects the
// middleware needs.
#pragma once

#include <vector>

#include "boundary/TARNCyclicHandler.h"
#include "boundary/TARNEventFlag.h"
#include "boundary/TARNFixedMemPool.h"
#include "boundary/TARNMailbox.h"
#include "boundary/TARNSemaphore.h"
#include "boundary/TARNTask.h"
#include "velm/TARNVelmCategory.h"

namespace VELM {

class CTARNVelmBLEGeneral : public CTARNVelmCategory {
public:
  ~CTARNVelmBLEGeneral() override;

  void ClearChildren() override;
  void Load(const PropertyNode& node, CTARNVelmElement* parent) override;

  // In document order, duplicates kept.
  std::vector<Kernel::Brevo::CTARNTask> tasks;
  std::vector<Kernel::Brevo::CTARNSemaphore> semaphores;
  std::vector<Kernel::Brevo::CTARNEventFlag> eventFlags;
  std::vector<Kernel::Brevo::CTARNMailbox> mailboxes;
  std::vector<Kernel::Brevo::CTARNFixedMemPool> fixedMemPools;
  std::vector<Kernel::Brevo::CTARNCyclicHandler> cyclicHandlers;

private:
  // False when the tag names no kernel object.
  bool LoadKernelObject(const PropertyNode& node);
};

}  // namespace VELM
