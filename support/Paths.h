// Path operations on Windows paths (backslash the only separator) and the
// path macros $(ORU_ROOT), $(ORU_CFG), $(ORU_CFG_BRV) and $(ORU_CFG_AMP).
// Paths are in code page 932: a backslash that is the trail byte of a
// double-byte character separates nothing.
#pragma once

#include <string>
#include <vector>

#include "windows.h"

std::string ExpandPathMacros(const std::string& path);
std::vector<std::string> SplitPath(const std::string& path);
std::string JoinPath(const std::vector<std::string>& components);

// The full file name of the module; empty when the system cannot tell it whole.
std::string GetModuleFilePath(HMODULE module);
std::string GetModuleDirectory(HMODULE module);
std::string GetDirectoryPart(const std::string& path);
std::string GetFileNamePart(const std::string& path);
std::string GetExtension(const std::string& path);
std::string RemoveExtension(const std::string& name);
