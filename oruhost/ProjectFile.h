// The host's own file of a project (.3cf): root OruProject with the host's
// sections Target and KernelObjects; the plug-in keeps its own section in
// the same file.
#pragma once

#include <string>

#include "oruhost/HostState.h"

// The host's part of the project file at the native path. A file without a
// Target keeps `target`; one without KernelObjects has none. Throws
// HostError for a file the host cannot read.
HostState ReadProjectFile(const std::string& path, const Target& target);

// Writes the host's sections, replacing the file atomically. Throws HostError.
void WriteProjectFile(const HostState& state, const std::string& path);
