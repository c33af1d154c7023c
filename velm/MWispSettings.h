// The root of the Wisp definition: categories, the common generation lists
// and the per-core source-generation entries.
#pragma once

#include <cstdint>

#include "velm/FileLists.h"
#include "velm/TARNVelmSettings.h"
#include "velm/TARNVelmSourceGenList.h"
#include "velm/TARNVelmVersionList.h"

// The initial positions of the four numbers of the basic options page.
struct BasicDefaults {
  int32_t maxConDevNum;    // maximum number of connected devices
  int32_t maxGattAttrNum;  // maximum number of GATT attributes
  int32_t mtu;
  int32_t rpaInterval;  // seconds
};

class CMWispSettings : public VELM::CTARNVelmSettings {
public:
  ~CMWispSettings() override;

  // Empties the tree, the source-generation list and the common lists.
  void ClearChildren() override;
  // Loads what it can; a missing Configurations, SourceGeneration or
  // SourceGenerationList ends the loading there.
  void Load(const VELM::PropertyNode& node, VELM::CTARNVelmElement* parent) override;

  // The Versions category, or null.
  VELM::CTARNVelmVersionList* GetVersionList() const;
  // The spin boxes' positions under General / Basic; (2, 25, 247, 900) for what is missing.
  BasicDefaults GetBasicDefaults() const;

  VELM::CompilerFileMap scriptFiles;
  VELM::CompilerFileMap copyFiles;
  VELM::CTARNVelmSourceGenList sourceGenerationList;

private:
  void LoadConfigurations(const VELM::PropertyNode& node);
  void LoadSourceGeneration(const VELM::PropertyNode& node);
};
