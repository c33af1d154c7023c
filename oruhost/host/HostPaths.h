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

// The native path of NAME in the plug-in's DIRECTORY (in Windows form) as the
// plug-in joins them (a backslash) and the layer opens the result; empty when
// NAME is absolute in either system's spelling or the result is not within
// the directory.
std::string PluginSubdirectory(const std::string& directory, const std::string& name);
