// A semaphore the middleware needs.
#pragma once

#include <cstdint>
#include <string>

#include "boundary/TARNKernelObjBase.h"

namespace Kernel {
namespace Brevo {

// Holds a semaphore's counts and attribute for the host, filled from a property tree node by Load
// or from another semaphore by CopyFrom.
class CTARNSemaphore : public CTARNKernelObjBase {
public:
  static constexpr uint16_t kKind = 1;

  CTARNSemaphore() = default;
  CTARNSemaphore(const CTARNSemaphore&) = default;
  CTARNSemaphore& operator=(const CTARNSemaphore&) = default;
  ~CTARNSemaphore() override;

  void Reset() override;
  bool Load(const boost::property_tree::ptree& node, bool elementForm) override;
  virtual void CopyFrom(const CTARNSemaphore& other);

  std::string id = "ID_SEM";
  uint32_t initialCount = 0;
  uint32_t maxCount = 255;
  // Follows the counts here, whereas in CTARNEventFlag it comes straight after id; the host
  // depends on this order.
  uint32_t attribute = 0;

private:
  void LoadKey(const std::string& key, const boost::property_tree::ptree& value);
  void LoadElement(const std::string& key, const boost::property_tree::ptree& value);
};

}  // namespace Brevo
}  // namespace Kernel
