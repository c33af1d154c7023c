// The host's paths (UTF-8) in the form the system's narrow file functions
// take them: the A functions of Windows, and the layer's by native path.
#pragma once

#include <string>

// The path for the system: UTF-8 on Linux, on Windows the ANSI code page;
// HostError when that code page cannot hold it.
std::string SystemPath(const std::string& hostPath);

// A path the system (or the plug-in, in its native form) gives, in UTF-8.
std::string HostPath(const std::string& systemPath);
