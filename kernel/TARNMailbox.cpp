// A mailbox description and its two XML forms.
#include "boundary/TARNMailbox.h"

#include "kernel/KernelValueReaders.h"

namespace Kernel {
namespace Brevo {

// Fills a mailbox description from a property tree; with one setting beyond the ID, Load picks
// that setting's name for the form and scans the children itself.
CTARNMailbox::~CTARNMailbox() = default;

void CTARNMailbox::Reset() { *this = CTARNMailbox(); }

bool CTARNMailbox::Load(const boost::property_tree::ptree& node, bool elementForm) {
  if (!LoadIdentity(node, elementForm, "CFG_MBXID", "ID_MBX", id)) return false;
  // The mask in the loop keeps two bits: 6 is stored as 2.
  const char* attributeKey = elementForm ? "attribute" : "CFG_MBXATR";
  for (const auto& child : node)
    if (child.first == attributeKey) attribute = ReadNumber(child.second, 0) & 3;
  return true;
}

void CTARNMailbox::CopyFrom(const CTARNMailbox& other) { *this = other; }

}  // namespace Brevo
}  // namespace Kernel
