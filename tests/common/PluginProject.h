// Project files for the tests that drive the real plug-in.
#pragma once

#include <string>

#include "TempDir.h"

// The plug-in's section with the use switch and the MTU.
inline std::string UseSection(bool use, int mtu) {
  return "  <Middle-Wisp name=\"Wisp\" fileversion=\"100\" pluginversion=\"101\" libversion=\"120\">\n"
         "    <General><CFG_WISP_USE>" +
         std::string(use ? "true" : "false") + "</CFG_WISP_USE><Basic><CFG_WISP_MTU>" + std::to_string(mtu) +
         "</CFG_WISP_MTU></Basic></General>\n"
         "  </Middle-Wisp>\n";
}
// The middleware used, MTU 185.
inline const std::string kUseSection = UseSection(true, 185);

// The kernel objects the middleware registers, as the host keeps them.
inline const char kKernelSection[] =
    "  <KernelObjects>\n"
    "    <Task id=\"ID_BLE_CTL_TSK\"><priority>4</priority></Task>\n"
    "    <Task id=\"ID_BLE_SDIO_TSK\"><priority>4</priority></Task>\n"
    "    <Task id=\"ID_BLE_SM_TSK\"><priority>4</priority></Task>\n"
    "    <FixedMemPool id=\"ID_BLE_EVT_MPF\"><block><count>8</count><size>600</size></block>"
    "<attribute>0</attribute></FixedMemPool>\n"
    "  </KernelObjects>\n";

// The text of a project file of these sections.
inline std::string ProjectText(const std::string& sections) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<OruProject>\n" + sections + "</OruProject>\n";
}
// That file written in dir; its native path.
inline std::string WriteProject(const TempDir& dir, const std::string& name, const std::string& sections) {
  return dir.Write(name, ProjectText(sections));
}
