// A mailbox the middleware needs.
#pragma once

#include <cstdint>
#include <string>

#include "boundary/TARNKernelObjBase.h"

namespace Kernel {
namespace Brevo {

class CTARNMailbox : public CTARNKernelObjBase {
public:
  static constexpr uint16_t kKind = 4;

  CTARNMailbox() = default;
  CTARNMailbox(const CTARNMailbox&) = default;
  CTARNMailbox& operator=(const CTARNMailbox&) = default;
  ~CTARNMailbox() override;

  void Reset() override;
  bool Load(const boost::property_tree::ptree& node, bool elementForm) override;
  virtual void CopyFrom(const CTARNMailbox& other);

  std::string id = "ID_MBX";
  uint32_t attribute = 0;  // 0 to 3
  uint32_t extra1 = 0;     // no XML key; copied only
  uint32_t extra2 = 0;     // likewise
};

}  // namespace Brevo
}  // namespace Kernel
