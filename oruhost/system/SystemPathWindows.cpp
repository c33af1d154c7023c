// The A functions of Windows read names in the ANSI code page.
#include "oruhost/system/SystemPath.h"

#include "oruhost/host/HostError.h"
#include "oruhost/system/CodePages.h"

std::string SystemPath(const std::string& hostPath) {
  const std::string path = FromWide(ToWide(hostPath, CP_UTF8), CP_ACP);
  // Read back, a character the code page has no form for (or only a look-alike) differs.
  if (HostPath(path) != hostPath)
    throw HostError("'" + hostPath + "' holds a character that the system's ANSI code page (" +
                    std::to_string(GetACP()) + ") cannot hold; the plug-in cannot take it");
  return path;
}

std::string HostPath(const std::string& systemPath) { return FromWide(ToWide(systemPath, CP_ACP), CP_UTF8); }
