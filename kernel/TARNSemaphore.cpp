// A semaphore description and its two XML forms.
#include "boundary/TARNSemaphore.h"

#include "kernel/KernelValueReaders.h"

namespace Kernel {
namespace Brevo {

// Fills a semaphore description from a property tree in key or element form. Load asks the base to
// accept the node and read the ID, and a refusal leaves the object unchanged. Each child then goes
// to the reader for its form, and a repeated name overwrites the earlier value.
CTARNSemaphore::~CTARNSemaphore() = default;

void CTARNSemaphore::Reset() { *this = CTARNSemaphore(); }

bool CTARNSemaphore::Load(const boost::property_tree::ptree& node, bool elementForm) {
  if (!LoadIdentity(node, elementForm, "CFG_SEMID", "ID_SEM", id)) return false;
  for (const auto& child : node) {
    if (elementForm)
      LoadElement(child.first, child.second);
    else
      LoadKey(child.first, child.second);
  }
  return true;
}

void CTARNSemaphore::CopyFrom(const CTARNSemaphore& other) { *this = other; }

void CTARNSemaphore::LoadKey(const std::string& key, const boost::property_tree::ptree& value) {
  if (key == "CFG_ISEMCNT")
    initialCount = ReadNumber(value, 0);
  else if (key == "CFG_MAXSEM")
    maxCount = ReadNumber(value, 255);
  else if (key == "CFG_SEMATR")
    attribute = ReadNumber(value, 0);
}

void CTARNSemaphore::LoadElement(const std::string& key, const boost::property_tree::ptree& value) {
  // Key form has two separate keys for the counts; element form nests both in one element.
  if (key == "counter") {
    initialCount = ReadChildNumber(value, "initial", 0);
    maxCount = ReadChildNumber(value, "limit", 255);
  } else if (key == "attribute") {
    attribute = ReadNumber(value, 0);
  }
}

}  // namespace Brevo
}  // namespace Kernel
