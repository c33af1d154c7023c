// UTF-8 names as paths.
#include "oruhost/system/FilePath.h"

#include "oruhost/host/HostError.h"

std::filesystem::path FilePath(const std::string& name) {
  // The system's calls end a name at its first NUL: a longer one would name another file.
  const size_t nul = name.find('\0');
  if (nul != std::string::npos)
    throw HostError("the path '" + name.substr(0, nul) + "' is followed by a NUL character; give a path without it");
  try {
    return std::filesystem::u8path(name);
  } catch (const std::filesystem::filesystem_error&) {
    // Only where paths are held in UTF-16 (Windows) is the name read at all.
    throw HostError("the path '" + name + "' is not UTF-8 text; the host takes paths in UTF-8");
  }
}
