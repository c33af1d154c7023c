// One source-generation entry: the scripts and files of a name and core.
#pragma once

#include <string>

#include "velm/FileLists.h"
#include "velm/TARNVelmOther.h"

namespace VELM {

class CTARNVelmSourceGen : public CTARNVelmOther {
public:
  ~CTARNVelmSourceGen() override;

  void ClearChildren() override;
  void Load(const PropertyNode& node, CTARNVelmElement* parent) override;
  // The name immediately followed by the core.
  virtual std::string GetKey() const;

  std::string core;
  CompilerFileMap scriptFiles;
  CompilerFileMap copyFiles;
};

}  // namespace VELM
