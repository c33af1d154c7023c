// A source-generation entry.
#include "velm/TARNVelmSourceGen.h"

#include "velm/VelmAttributes.h"

namespace VELM {

CTARNVelmSourceGen::~CTARNVelmSourceGen() = default;

void CTARNVelmSourceGen::ClearChildren() {
  core.clear();
  scriptFiles.clear();
  copyFiles.clear();
  CTARNVelmElement::ClearChildren();
}

void CTARNVelmSourceGen::Load(const PropertyNode& node, CTARNVelmElement* parent) {
  this->parent = parent;
  name = ReadTextAttribute(node, "name", "");
  core = ReadTextAttribute(node, "core", "");
  // Loading again replaces the lists, while several blocks of one kind within a node are merged.
  scriptFiles.clear();
  copyFiles.clear();
  for (const PropertyNode& child : node.second) {
    if (child.first == "ScriptFiles")
      ReadCompilerFileMap(child, scriptFiles);
    else if (child.first == "CopyFiles")
      ReadCompilerFileMap(child, copyFiles);
  }
}

// No separator is added: name "Gen" and core "X1" give "GenX1". Keys passed to FindEntry have to
// be built the same way.
std::string CTARNVelmSourceGen::GetKey() const { return name + core; }

}  // namespace VELM
