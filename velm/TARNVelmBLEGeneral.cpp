// The General category and its kernel-object lists.
#include "velm/TARNVelmBLEGeneral.h"

namespace VELM {

namespace {

// Reads one description in key form and appends it, whatever the read returned.
template <class Description>
void AppendDescription(const PropertyNode& node, std::vector<Description>& list) {
  // A new object for each node, so nothing carries over from the description before. A failed read
  // still adds an entry, which keeps one entry per element in the document.
  Description description;
  description.Load(node.second, false);
  list.push_back(description);
}

}  // namespace

CTARNVelmBLEGeneral::~CTARNVelmBLEGeneral() = default;

// The descriptions are not in `children`, so the base class would leave them behind.
void CTARNVelmBLEGeneral::ClearChildren() {
  tasks.clear();
  semaphores.clear();
  eventFlags.clear();
  mailboxes.clear();
  fixedMemPools.clear();
  cyclicHandlers.clear();
  CTARNVelmElement::ClearChildren();
}

// Appends to the lists without emptying them; loading the same object again needs ClearChildren
// first.
void CTARNVelmBLEGeneral::Load(const PropertyNode& node, CTARNVelmElement* parent) {
  LoadName(node, parent);
  // Kernel objects are tried first because FixedMemPool is also a factory tag: here it must become
  // an entry of `fixedMemPools`, not a child element.
  for (const PropertyNode& child : node.second)
    if (!LoadKernelObject(child)) LoadChildElement(child);
}

bool CTARNVelmBLEGeneral::LoadKernelObject(const PropertyNode& node) {
  const std::string& tag = node.first;
  if (tag == "Task")
    AppendDescription(node, tasks);
  else if (tag == "Semaphore")
    AppendDescription(node, semaphores);
  else if (tag == "EventFlag")
    AppendDescription(node, eventFlags);
  else if (tag == "Mailbox")
    AppendDescription(node, mailboxes);
  else if (tag == "FixedMemPool")
    AppendDescription(node, fixedMemPools);
  else if (tag == "CyclicHandler")
    AppendDescription(node, cyclicHandlers);
  else
    return false;
  return true;
}

}  // namespace VELM
