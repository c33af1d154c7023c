// The configuration keys the plug-in's definition names, for the host's
// hints: the symbols of the parameters in the definition markup that the
// plug-in definition file names (its VelmFile, path macros expanded).
#pragma once

#include <string>
#include <vector>

#include "oruhost/HostOptions.h"

// In the markup's order, each once; empty when a file cannot be read.
std::vector<std::string> DefinitionKeys(const HostOptions& options);

// The note for a key the plug-in did not answer: the nearest of the
// definition's keys, or all of them.
std::string UnknownKeyNote(const std::string& key, const std::vector<std::string>& keys);
