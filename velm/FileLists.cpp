// File-list readers.
#include "velm/FileLists.h"

#include "velm/VelmAttributes.h"

namespace VELM {

namespace {

// Inserts after any entries of the same compiler.
void InsertFiles(const PropertyNode& list, const std::string& compiler, CompilerFileMap& files) {
  for (const PropertyNode& child : list.second)
    if (child.first == "file") files.emplace(compiler, ReadTextContent(child));
}

}  // namespace

// Other children, the attribute node included, are passed over. Entries already in `files` stay,
// so a caller that wants a fresh list empties it first.
void ReadFileList(const PropertyNode& list, std::vector<std::string>& files) {
  for (const PropertyNode& child : list.second)
    if (child.first == "file") files.push_back(ReadTextContent(child));
}

void ReadCompilerFileMap(const PropertyNode& list, CompilerFileMap& files) {
  for (const PropertyNode& child : list.second) {
    // A `Compiler` without a name puts its files under the empty key, together with the direct
    // `file` children.
    if (child.first == "Compiler")
      InsertFiles(child, ReadTextAttribute(child, "name", ""), files);
    else if (child.first == "file")
      files.emplace("", ReadTextContent(child));
  }
}

}  // namespace VELM
