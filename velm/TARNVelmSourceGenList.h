// The source-generation entries, by key (name and core).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "velm/TARNVelmOther.h"
#include "velm/TARNVelmSourceGen.h"

namespace VELM {

class CTARNVelmSourceGenList : public CTARNVelmOther {
public:
  ~CTARNVelmSourceGenList() override;

  void ClearChildren() override;
  // Adds the SourceGeneration children of `node`; the first entry of a key wins.
  virtual void LoadList(const PropertyNode& node, CTARNVelmElement* parent);

  CTARNVelmSourceGen* FindEntry(const std::string& key) const;

  std::map<std::string, std::unique_ptr<CTARNVelmSourceGen>> entries;
};

}  // namespace VELM
