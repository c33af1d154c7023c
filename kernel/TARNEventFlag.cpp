// An event-flag description and its two XML forms.
#include "boundary/TARNEventFlag.h"

#include "kernel/KernelValueReaders.h"

namespace Kernel {
namespace Brevo {

CTARNEventFlag::~CTARNEventFlag() = default;

void CTARNEventFlag::Reset() { *this = CTARNEventFlag(); }

bool CTARNEventFlag::Load(const boost::property_tree::ptree& node, bool elementForm) {
  // The identity comes first, and a failure there ends the load before the pattern or attribute is
  // touched.
  if (!LoadIdentity(node, elementForm, "CFG_FLGID", "ID_FLG", id)) return false;
  for (const auto& child : node) {
    if (elementForm)
      LoadElement(child.first, child.second);
    else
      LoadKey(child.first, child.second);
  }
  return true;
}

void CTARNEventFlag::CopyFrom(const CTARNEventFlag& other) { *this = other; }

void CTARNEventFlag::LoadKey(const std::string& key, const boost::property_tree::ptree& value) {
  // The pattern may be hexadecimal or decimal: "0x1F" gives 31 and "12" gives 12. Text that cannot
  // be read, or a number beyond 32 bits, gives 0.
  if (key == "CFG_IFLGPTN")
    initialPattern = ReadHexOrDecimal(value.data());
  else if (key == "CFG_FLGATR")
    attribute = ReadNumber(value, 0) & 7;
}

// Must treat the values exactly as LoadKey does, mask included, so that both forms yield the same
// flag.
void CTARNEventFlag::LoadElement(const std::string& key, const boost::property_tree::ptree& value) {
  if (key == "pattern")
    initialPattern = ReadHexOrDecimal(value.data());
  else if (key == "attribute")
    attribute = ReadNumber(value, 0) & 7;
}

}  // namespace Brevo
}  // namespace Kernel
