// File lists of the definition: plain, or grouped by compiler.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "velm/TARNVelmElement.h"

namespace VELM {

// Compiler name (empty: every compiler) to file, ordered by name; equal
// names keep their document order.
using CompilerFileMap = std::multimap<std::string, std::string>;

// Appends the text of each `file` child of `list`.
void ReadFileList(const PropertyNode& list, std::vector<std::string>& files);
// Appends each `file` child under the empty name and each `file` of a
// `Compiler` child under that compiler's name.
void ReadCompilerFileMap(const PropertyNode& list, CompilerFileMap& files);

}  // namespace VELM
