// A cyclic handler the middleware needs.
#pragma once

#include <cstdint>
#include <string>

#include "boundary/TARNKernelObjBase.h"

namespace Kernel {
namespace Brevo {

// Describes one cyclic handler as public fields on top of the shared base, with in-class defaults
// for a new object. Load accepts a property tree node in key form or element form, and each
// private loader takes a single key with its value.
class CTARNCyclicHandler : public CTARNKernelObjBase {
public:
  static constexpr uint16_t kKind = 10;

  CTARNCyclicHandler() = default;
  CTARNCyclicHandler(const CTARNCyclicHandler&) = default;
  CTARNCyclicHandler& operator=(const CTARNCyclicHandler&) = default;
  ~CTARNCyclicHandler() override;

  void Reset() override;
  bool Load(const boost::property_tree::ptree& node, bool elementForm) override;
  // Opens a new virtual slot after the base's, so moving it changes the table the host relies on.
  virtual void CopyFrom(const CTARNCyclicHandler& other);

  std::string id = "ID_CYC";
  uint32_t attribute = 0;
  uint32_t userAttribute = 0;
  std::string extendedInfo;
  std::string handler = "cyc_func";  // handler routine
  uint32_t cycleTime = 10;
  uint32_t phase = 0;

private:
  void LoadKey(const std::string& key, const boost::property_tree::ptree& value);
  void LoadElement(const std::string& key, const boost::property_tree::ptree& value);
};

}  // namespace Brevo
}  // namespace Kernel
