// An element that lists memory pools, one per ID.
#pragma once

#include <string>
#include <vector>

#include "boundary/TARNFixedMemPool.h"
#include "velm/TARNVelmElement.h"

namespace VELM {

class CTARNVelmFixedMemPool : public CTARNVelmElement {
public:
  ~CTARNVelmFixedMemPool() override;

  CTARNVelmFixedMemPool* AsFixedMemPool() override;
  // Reads the pool of its own node; a pool whose ID is listed already is skipped.
  void Load(const PropertyNode& node, CTARNVelmElement* parent) override;
  const std::string& GetName() const override;

  std::string name;
  std::vector<Kernel::Brevo::CTARNFixedMemPool> fixedMemPools;
};

}  // namespace VELM
