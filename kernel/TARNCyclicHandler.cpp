// A cyclic-handler description and its two XML forms.
#include "boundary/TARNCyclicHandler.h"

#include "kernel/KernelValueReaders.h"

namespace Kernel {
namespace Brevo {

CTARNCyclicHandler::~CTARNCyclicHandler() = default;

// Assigning a fresh object keeps the default values in one place, the class itself.
void CTARNCyclicHandler::Reset() { *this = CTARNCyclicHandler(); }

bool CTARNCyclicHandler::Load(const boost::property_tree::ptree& node, bool elementForm) {
  // Without an identity nothing else is read. The fields are not reset first: a key missing from
  // the node keeps its earlier value, so an object that is reused needs Reset before.
  if (!LoadIdentity(node, elementForm, "CFG_CYCID", "ID_CYC", id)) return false;
  for (const auto& child : node) {
    if (elementForm)
      LoadElement(child.first, child.second);
    else
      LoadKey(child.first, child.second);
  }
  return true;
}

void CTARNCyclicHandler::CopyFrom(const CTARNCyclicHandler& other) { *this = other; }

// Unknown keys are skipped, and of a repeated key the last one counts.
void CTARNCyclicHandler::LoadKey(const std::string& key, const boost::property_tree::ptree& value) {
  if (key == "CFG_CYCHDR")
    handler = value.data();
  else if (key == "CFG_CYCEXINF")
    extendedInfo = value.data();
  else if (key == "CFG_CYCTIM")
    cycleTime = ReadNumber(value, 10);
  else if (key == "CFG_CYCPHS")
    phase = ReadNumber(value, 0);
  else if (key == "CFG_CYCATR")
    attribute = ReadNumber(value, 0);
  else if (key == "CFG_CYCATR_USR")
    userAttribute = ReadNumber(value, 0);
}

// The same fields under the element names; this form has no user attribute, so that field is left
// alone.
void CTARNCyclicHandler::LoadElement(const std::string& key, const boost::property_tree::ptree& value) {
  if (key == "name")
    handler = value.data();
  else if (key == "extended_info")
    extendedInfo = value.data();
  else if (key == "cycle")
    cycleTime = ReadNumber(value, 10);
  else if (key == "phase")
    phase = ReadNumber(value, 0);
  else if (key == "attribute")
    attribute = ReadNumber(value, 0);
}

}  // namespace Brevo
}  // namespace Kernel
