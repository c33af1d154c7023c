// The Wisp configuration values and the project file's Middle-Wisp section.
#pragma once

#include <cstdint>

#include <boost/property_tree/ptree.hpp>

#include "document/TARNConfigs.h"

class CMWispSettings;

// What the user sets: the use switch and the four numbers, and the
// project's section as read (what another plug-in version set in it).
struct ConfigUserValues {
  bool use;
  int32_t maxConnectedDevices;
  int32_t maxGattAttributes;
  int32_t mtu;
  int32_t rpaInterval;
  boost::property_tree::ptree sectionAsRead;
};

class CMWispConfigs : public CTARNConfigs {
public:
  explicit CMWispConfigs(CMWispSettings* settings);
  ~CMWispConfigs() override;

  // False, with no value changed, when the file cannot be read, its root is
  // not OruProject, or it has no Middle-Wisp section with a General element.
  bool ReadSection(const char* path, SectionVersions& versions) override;
  // False when the file cannot be read, its root is not OruProject, or the
  // rewritten file cannot be written (the old file then stays whole). The
  // section is the one read, with this plug-in's values and versions in it:
  // what it does not know of it stays where it was.
  bool WriteSection(const char* path, const SectionVersions& versions) override;
  bool WriteExportSection(const char* path, const SectionVersions& versions) override;
  void ResetValues() override;
  // The use switch and the four numbers as the definition sets them up.
  virtual void ApplyDefinitionDefaults(CMWispSettings* settings);

  ConfigUserValues GetUserValues() const;
  void SetUserValues(const ConfigUserValues& values);

  CMWispSettings* settings;                   // not owned: the document's definition root
  bool use = false;                           // CFG_WISP_USE
  int32_t selectedCoreId = 0;                 // the CPU core generation targets
  uint32_t headerVersion = 0;                 // from the version header: major*100 + minor*10 + patch
  int32_t maxConnectedDevices = 2;            // CFG_WISP_MAX_CON_DEV_NUM
  int32_t maxGattAttributes = 25;             // CFG_WISP_MAX_GATT_ATTR_NUM
  int32_t mtu = 247;                          // CFG_WISP_MTU
  int32_t rpaInterval = 900;                  // CFG_WISP_RPA_INTERVAL, seconds
  boost::property_tree::ptree sectionAsRead;  // by ReadSection, comments kept; empty after ResetValues
};
