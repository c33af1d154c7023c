// What the plug-in framework expects of a configuration-values object.
#pragma once

#include "document/SectionVersions.h"

class CTARNConfigs {
public:
  virtual ~CTARNConfigs() = default;

  // Reads the plug-in's section of the project file at `path`.
  virtual bool ReadSection(const char* path, SectionVersions& versions) = 0;
  // Rewrites the project file at `path` with the section appended.
  virtual bool WriteSection(const char* path, const SectionVersions& versions) = 0;
  virtual bool WriteExportSection(const char* path, const SectionVersions& versions) = 0;
  // The built-in values.
  virtual void ResetValues() = 0;
};
