// The base of the kernel-object descriptions handed to the host. The host
// reads them through this definition: keep field and virtual-slot order.
#pragma once

#include <string>

#include <boost/property_tree/ptree.hpp>

namespace Kernel {

class CTARNKernelObjBase {
public:
  CTARNKernelObjBase() = default;
  CTARNKernelObjBase(const CTARNKernelObjBase&) = default;
  CTARNKernelObjBase& operator=(const CTARNKernelObjBase&) = default;
  virtual ~CTARNKernelObjBase();

  virtual void Reset();
  // Puts the attributes name, externaluse and objname into `node`.
  virtual void SaveAttributes(boost::property_tree::ptree& node) const;
  // Key form (`elementForm` false): the base attributes. Element form: false
  // when the node is claimed by the network, a device or the system.
  virtual bool Load(const boost::property_tree::ptree& node, bool elementForm);
  // True when net_use, devuse and system_use all read as 0.
  virtual bool IsUnclaimed(const boost::property_tree::ptree& node) const;
  virtual void CopyBase(const CTARNKernelObjBase& other);

protected:
  // The base part of Load, then `id` from the form's ID attribute
  // (`idKey` in key form, "id" in element form). False as Load.
  bool LoadIdentity(const boost::property_tree::ptree& node, bool elementForm, const char* idKey, const char* defaultId,
                    std::string& id);

public:
  bool hostFlag1 = true;     // carried for the host, never interpreted
  bool hostFlag2 = true;     // likewise
  bool externalUse = false;  // attribute externaluse
  std::string name;          // attribute name
  std::string objName;       // attribute objname
};

}  // namespace Kernel
