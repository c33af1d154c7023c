// The version record exchanged when the project section is read or written.
#pragma once

#include <cstdint>

struct SectionVersions {
  int32_t fileVersion;    // attribute fileversion: format of the section
  int32_t pluginVersion;  // attribute pluginversion
  int32_t reserved1;      // the framework's; neither read nor written here
  int32_t reserved2;
  int32_t libVersion;  // attribute libversion: the installed library version
};
