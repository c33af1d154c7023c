// The kernel objects of the project, in the order they were added, indexed
// by ID and by kind.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "oruhost/host/KernelObject.h"

class KernelObjectList {
public:
  KernelObjectList() = default;
  KernelObjectList(KernelObjectList&&) = default;
  KernelObjectList& operator=(KernelObjectList&&) = default;

  // Adds the object; one with the same ID, of any kind, is replaced in its place.
  void Add(std::unique_ptr<KernelObject> object);
  // False when there is no object with this ID.
  bool Remove(const std::string& id);

  // The object with this ID; null when there is none.
  KernelObject* Find(const std::string& id) const;
  // The number of objects of one kind, and the index-th of them in list
  // order (null past the end).
  size_t CountOfKind(uint16_t kind) const;
  const KernelObject* OfKind(uint16_t kind, size_t index) const;
  // Every object, in list order.
  std::vector<const KernelObject*> All() const;

private:
  using Slots = std::vector<size_t>;

  const Slots* KindSlots(uint16_t kind) const;
  void Compact();

  // A removed object leaves an empty slot until Compact.
  std::vector<std::unique_ptr<KernelObject>> slots_;
  size_t emptySlots_ = 0;
  std::unordered_map<std::string, size_t> slotOfId_;
  // The slots of each kind, in order; rebuilt only after a removal or a
  // change of kind, the questions of a check come in between.
  mutable std::map<uint16_t, Slots> kinds_;
  mutable bool kindsStale_ = false;
};
