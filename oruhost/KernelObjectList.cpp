// The project's kernel objects.
#include "oruhost/KernelObjectList.h"

std::vector<std::unique_ptr<KernelObject>>::iterator KernelObjectList::Position(uint16_t kind,
                                                                               const std::string& id) {
  for (auto it = objects_.begin(); it != objects_.end(); ++it) {
    if ((*it)->Kind() == kind && (*it)->Id() == id)
      return it;
  }
  return objects_.end();
}

void KernelObjectList::Add(std::unique_ptr<KernelObject> object) {
  auto it = Position(object->Kind(), object->Id());
  if (it != objects_.end())
    *it = std::move(object);
  else
    objects_.push_back(std::move(object));
}

bool KernelObjectList::Remove(uint16_t kind, const std::string& id) {
  auto it = Position(kind, id);
  if (it == objects_.end())
    return false;
  objects_.erase(it);
  return true;
}

KernelObject* KernelObjectList::Find(const std::string& id) const {
  for (const auto& object : objects_) {
    if (object->Id() == id)
      return object.get();
  }
  return nullptr;
}

std::vector<const KernelObject*> KernelObjectList::OfKind(uint16_t kind) const {
  std::vector<const KernelObject*> objects;
  for (const auto& object : objects_) {
    if (object->Kind() == kind)
      objects.push_back(object.get());
  }
  return objects;
}
