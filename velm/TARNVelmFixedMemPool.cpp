// The memory-pool element.
#include "velm/TARNVelmFixedMemPool.h"

#include <algorithm>

#include "velm/VelmAttributes.h"

namespace VELM {

// Loads a named element whose list takes the memory pool described by the element's own node.
CTARNVelmFixedMemPool::~CTARNVelmFixedMemPool() = default;

CTARNVelmFixedMemPool* CTARNVelmFixedMemPool::AsFixedMemPool() { return this; }

void CTARNVelmFixedMemPool::Load(const PropertyNode& node, CTARNVelmElement* parent) {
  this->parent = parent;
  name = ReadTextAttribute(node, "name", "");
  Kernel::Brevo::CTARNFixedMemPool pool;
  pool.Load(node.second, false);
  // The list isn't cleared on Load, so a repeated Load adds to it; of two pools with the same ID
  // the first stays.
  bool listed = std::any_of(fixedMemPools.begin(), fixedMemPools.end(),
                            [&pool](const Kernel::Brevo::CTARNFixedMemPool& known) { return known.id == pool.id; });
  if (!listed) fixedMemPools.push_back(pool);
}

const std::string& CTARNVelmFixedMemPool::GetName() const { return name; }

}  // namespace VELM
