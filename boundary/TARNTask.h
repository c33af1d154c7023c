// A task the middleware needs.
#pragma once

#include <cstdint>
#include <string>

#include "boundary/TARNKernelObjBase.h"

namespace Kernel {
namespace Brevo {

class CTARNTask : public CTARNKernelObjBase {
public:
  static constexpr uint16_t kKind = 0;

  CTARNTask() = default;
  CTARNTask(const CTARNTask&) = default;
  CTARNTask& operator=(const CTARNTask&) = default;
  ~CTARNTask() override;

  void Reset() override;
  bool Load(const boost::property_tree::ptree& node, bool elementForm) override;
  virtual void CopyFrom(const CTARNTask& other);

  std::string id = "ID_TASK";
  std::string entry = "Task";  // entry routine
  uint32_t priority = 1;       // initial priority
  std::string extendedInfo;
  uint32_t attrBit0 = 0;    // task attribute AND 1
  uint32_t attrBits12 = 2;  // task attribute AND 6, kept in place
  uint32_t userAttribute = 0;
  uint32_t stackSize = 256;
  std::string sharedStackId;
  bool useSharedStack = false;
  bool usePriv = false;                      // CFG_TSK_USEPRIV
  std::string privSection = "PRIVSEC_TASK";  // CFG_TSK_PRIVSEC

private:
  void LoadKey(const std::string& key, const boost::property_tree::ptree& value);
  void LoadElement(const std::string& key, const boost::property_tree::ptree& value);
  void SetAttribute(uint32_t attribute);
};

}  // namespace Brevo
}  // namespace Kernel
