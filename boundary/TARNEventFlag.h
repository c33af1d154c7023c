// An event flag the middleware needs.
#pragma once

#include <cstdint>
#include <string>

#include "boundary/TARNKernelObjBase.h"

namespace Kernel {
namespace Brevo {

// Carries an event flag's settings to the host in public fields. A node reaches it through Load in
// either form, while CopyFrom takes them from another object of the same class.
class CTARNEventFlag : public CTARNKernelObjBase {
public:
  // Being static, this takes no room in the object and leaves the field layout alone.
  static constexpr uint16_t kKind = 2;

  CTARNEventFlag() = default;
  CTARNEventFlag(const CTARNEventFlag&) = default;
  CTARNEventFlag& operator=(const CTARNEventFlag&) = default;
  ~CTARNEventFlag() override;

  void Reset() override;
  bool Load(const boost::property_tree::ptree& node, bool elementForm) override;
  virtual void CopyFrom(const CTARNEventFlag& other);

  std::string id = "ID_FLG";
  uint32_t attribute = 0;  // 0 to 7
  uint32_t initialPattern = 0;

private:
  void LoadKey(const std::string& key, const boost::property_tree::ptree& value);
  void LoadElement(const std::string& key, const boost::property_tree::ptree& value);
};

}  // namespace Brevo
}  // namespace Kernel
