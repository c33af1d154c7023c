// POSIX paths of the command line and sessions, in the form the plug-in takes.
#pragma once

#include <string>

// The absolute path (relative to the working directory) in Windows form, in
// code page 932 as the plug-in takes paths; HostError when 932 cannot hold it.
std::string PluginPath(const std::string& nativePath);
// The same, the error naming the path as `named` (what the user gave).
std::string PluginPath(const std::string& nativePath, const std::string& named);

// The absolute native path.
std::string AbsolutePath(const std::string& nativePath);
