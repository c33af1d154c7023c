// A fixed-size memory pool the middleware needs.
#pragma once

#include <cstdint>
#include <string>

#include "boundary/TARNKernelObjBase.h"

namespace Kernel {
namespace Brevo {

class CTARNFixedMemPool : public CTARNKernelObjBase {
public:
  static constexpr uint16_t kKind = 8;

  CTARNFixedMemPool() = default;
  CTARNFixedMemPool(const CTARNFixedMemPool&) = default;
  CTARNFixedMemPool& operator=(const CTARNFixedMemPool&) = default;
  ~CTARNFixedMemPool() override;

  void Reset() override;
  bool Load(const boost::property_tree::ptree& node, bool elementForm) override;
  virtual void CopyFrom(const CTARNFixedMemPool& other);

  std::string id = "ID_MPF";
  uint32_t attribute = 0;  // 0 or 1
  uint32_t blockCount = 1;
  uint32_t blockSize = 64;
  uint32_t extraValue = 0;  // no XML key; copied only
  bool direct = true;       // CFG_MPFDIRECT
  std::string extraText;    // no XML key; copied only
  std::string exp;          // CFG_MPFEXP

private:
  void LoadKey(const std::string& key, const boost::property_tree::ptree& value);
  void LoadElement(const std::string& key, const boost::property_tree::ptree& value);
};

}  // namespace Brevo
}  // namespace Kernel
