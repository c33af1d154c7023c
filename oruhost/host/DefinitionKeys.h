// The note for a key the plug-in did not answer, from the parameters the
// definition names.
#pragma once

#include <string>
#include <vector>

// The nearest of the definition's keys, or all of them.
std::string UnknownKeyNote(const std::string& key, const std::vector<std::string>& keys);
