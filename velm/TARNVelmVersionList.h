// The Versions category: the middleware versions the plug-in knows.
#pragma once

#include <vector>

#include "velm/TARNVelmCategory.h"
#include "velm/TARNVelmVersion.h"

namespace VELM {

class CTARNVelmVersionList : public CTARNVelmCategory {
public:
  ~CTARNVelmVersionList() override;

  void ClearChildren() override;
  void Load(const PropertyNode& node, CTARNVelmElement* parent) override;

  // In document order; owned through `children`.
  std::vector<CTARNVelmVersion*> versions;
};

}  // namespace VELM
