// The project's kernel objects.
#include "oruhost/host/KernelObjectList.h"

void KernelObjectList::Add(std::unique_ptr<KernelObject> object) {
  const auto placed = slotOfId_.try_emplace(object->Id(), slots_.size());
  if (placed.second) {
    if (!kindsStale_) kinds_[object->Kind()].push_back(slots_.size());
    slots_.push_back(std::move(object));
    return;
  }
  std::unique_ptr<KernelObject>& slot = slots_[placed.first->second];
  if (slot->Kind() != object->Kind()) kindsStale_ = true;
  slot = std::move(object);
}

bool KernelObjectList::Remove(const std::string& id) {
  const auto found = slotOfId_.find(id);
  if (found == slotOfId_.end()) return false;
  slots_[found->second].reset();
  slotOfId_.erase(found);
  kindsStale_ = true;
  if (++emptySlots_ > slots_.size() / 2) Compact();
  return true;
}

KernelObject* KernelObjectList::Find(const std::string& id) const {
  const auto found = slotOfId_.find(id);
  return found == slotOfId_.end() ? nullptr : slots_[found->second].get();
}

size_t KernelObjectList::CountOfKind(uint16_t kind) const {
  const Slots* slots = KindSlots(kind);
  return slots ? slots->size() : 0;
}

const KernelObject* KernelObjectList::OfKind(uint16_t kind, size_t index) const {
  const Slots* slots = KindSlots(kind);
  return slots && index < slots->size() ? slots_[(*slots)[index]].get() : nullptr;
}

std::vector<const KernelObject*> KernelObjectList::All() const {
  std::vector<const KernelObject*> objects;
  objects.reserve(slots_.size() - emptySlots_);
  for (const auto& object : slots_) {
    if (object) objects.push_back(object.get());
  }
  return objects;
}

const KernelObjectList::Slots* KernelObjectList::KindSlots(uint16_t kind) const {
  if (kindsStale_) {
    kinds_.clear();
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
      if (slots_[slot]) kinds_[slots_[slot]->Kind()].push_back(slot);
    }
    kindsStale_ = false;
  }
  const auto found = kinds_.find(kind);
  return found == kinds_.end() ? nullptr : &found->second;
}

// Drops the empty slots; each object's slot moves down.
void KernelObjectList::Compact() {
  size_t next = 0;
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    if (!slots_[slot]) continue;
    slotOfId_[slots_[slot]->Id()] = next;
    if (slot != next) slots_[next] = std::move(slots_[slot]);
    ++next;
  }
  slots_.resize(next);
  emptySlots_ = 0;
  kindsStale_ = true;
}
