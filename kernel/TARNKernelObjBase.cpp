// The fields every kernel-object description shares.
#include "boundary/TARNKernelObjBase.h"

#include "kernel/KernelValueReaders.h"

namespace Kernel {

namespace {

// An integer marker; absent or unreadable counts as 0.
int ReadMarker(const boost::property_tree::ptree& node, const char* key) { return node.get<int>(key, 0); }

}  // namespace

CTARNKernelObjBase::~CTARNKernelObjBase() = default;

// Restores the shared fields by copying them from a default-built object.
void CTARNKernelObjBase::Reset() { CopyBase(CTARNKernelObjBase()); }

void CTARNKernelObjBase::SaveAttributes(boost::property_tree::ptree& node) const {
  node.put("<xmlattr>.name", name);
  node.put("<xmlattr>.externaluse", externalUse);
  node.put("<xmlattr>.objname", objName);
}

bool CTARNKernelObjBase::Load(const boost::property_tree::ptree& node, bool elementForm) {
  // Element form reads no base attributes: name, externalUse and objName keep their earlier
  // values.
  if (elementForm) return IsUnclaimed(node);
  name = node.get<std::string>("<xmlattr>.name", "");
  externalUse = ReadChildFlag(node, "<xmlattr>.externaluse", false);
  objName = node.get<std::string>("<xmlattr>.objname", "");
  return true;
}

bool CTARNKernelObjBase::IsUnclaimed(const boost::property_tree::ptree& node) const {
  // A single nonzero marker claims the node: devuse 2 gives false even with the other two absent.
  return ReadMarker(node, "net_use") == 0 && ReadMarker(node, "devuse") == 0 && ReadMarker(node, "system_use") == 0;
}

bool CTARNKernelObjBase::LoadIdentity(const boost::property_tree::ptree& node, bool elementForm, const char* idKey,
                                      const char* defaultId, std::string& id) {
  // The qualified call is needed: an unqualified Load would dispatch to the derived override,
  // which calls back here without end.
  if (!CTARNKernelObjBase::Load(node, elementForm)) return false;
  // The default applies to an absent attribute; one that is present but empty gives an empty ID.
  id = node.get<std::string>(std::string("<xmlattr>.") + (elementForm ? "id" : idKey), defaultId);
  return true;
}

void CTARNKernelObjBase::CopyBase(const CTARNKernelObjBase& other) {
  // A field added to this class must be listed here too, or the base Reset leaves its old value.
  hostFlag1 = other.hostFlag1;
  hostFlag2 = other.hostFlag2;
  externalUse = other.externalUse;
  name = other.name;
  objName = other.objName;
}

}  // namespace Kernel
