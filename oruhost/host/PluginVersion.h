// The version of oruhost and of a plug-in file, as --version prints them.
#pragma once

#include <string>

// oruhost's own version, the product's.
extern const char kHostVersion[];

// The plug-in file's product name and file version from its version
// resource (its first translation), as "NAME VERSION" in UTF-8; false with
// the reason when the file has none. `winPath` is the file in the form the
// system's calls take, `given` names it in the reason.
bool ReadPluginVersion(const std::string& winPath, const std::string& given, std::string& text, std::string& error);
