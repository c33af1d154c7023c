// UTF-8 names as paths.
#include "oruhost/FilePath.h"

#include "oruhost/HostError.h"

std::filesystem::path FilePath(const std::string& name) {
  try {
    return std::filesystem::u8path(name);
  } catch (const std::filesystem::filesystem_error&) {
    // Only where paths are held in UTF-16 (Windows) is the name read at all.
    throw HostError("the path '" + name + "' is not UTF-8 text; the host takes paths in UTF-8");
  }
}
