// A memory-pool description and its two XML forms.
#include "boundary/TARNFixedMemPool.h"

#include "kernel/KernelValueReaders.h"

namespace Kernel {
namespace Brevo {

// Fills a memory-pool description from a property tree in either XML form. Load stops with false
// if the base refuses the node; otherwise it reads the ID and routes each child to the reader for
// its form. Unmatched children are skipped, and extraValue and extraText are untouched by loading.
CTARNFixedMemPool::~CTARNFixedMemPool() = default;

void CTARNFixedMemPool::Reset() { *this = CTARNFixedMemPool(); }

bool CTARNFixedMemPool::Load(const boost::property_tree::ptree& node, bool elementForm) {
  if (!LoadIdentity(node, elementForm, "CFG_MPFID", "ID_MPF", id)) return false;
  for (const auto& child : node) {
    if (elementForm)
      LoadElement(child.first, child.second);
    else
      LoadKey(child.first, child.second);
  }
  return true;
}

void CTARNFixedMemPool::CopyFrom(const CTARNFixedMemPool& other) { *this = other; }

void CTARNFixedMemPool::LoadKey(const std::string& key, const boost::property_tree::ptree& value) {
  if (key == "CFG_BLKCNT")
    blockCount = ReadNumber(value, 1);
  else if (key == "CFG_BLKSZ")
    blockSize = ReadNumber(value, 64);
  else if (key == "CFG_MPFATR")
    attribute = ReadNumber(value, 0) & 1;
  else if (key == "CFG_MPFDIRECT")
    direct = ReadFlag(value, true);
  else if (key == "CFG_MPFEXP")
    exp = value.data();
}

// Element form has no counterpart for direct and exp, which keep their values.
void CTARNFixedMemPool::LoadElement(const std::string& key, const boost::property_tree::ptree& value) {
  // One block element sets both fields, from its children count and size.
  if (key == "block") {
    blockCount = ReadChildNumber(value, "count", 1);
    blockSize = ReadChildNumber(value, "size", 64);
  } else if (key == "attribute") {
    attribute = ReadNumber(value, 0) & 1;
  }
}

}  // namespace Brevo
}  // namespace Kernel
