// The kernel objects of the project, in the order they were added.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "oruhost/KernelObject.h"

class KernelObjectList {
public:
  KernelObjectList() = default;
  KernelObjectList(KernelObjectList&&) = default;
  KernelObjectList& operator=(KernelObjectList&&) = default;

  // Adds the object; one of the same kind and ID is replaced in its place.
  void Add(std::unique_ptr<KernelObject> object);
  // False when there is no such object.
  bool Remove(uint16_t kind, const std::string& id);

  // The first object with this ID, of any kind; null when there is none.
  KernelObject* Find(const std::string& id) const;
  // The objects of one kind, in list order.
  std::vector<const KernelObject*> OfKind(uint16_t kind) const;
  const std::vector<std::unique_ptr<KernelObject>>& All() const { return objects_; }

private:
  std::vector<std::unique_ptr<KernelObject>>::iterator Position(uint16_t kind, const std::string& id);

  std::vector<std::unique_ptr<KernelObject>> objects_;
};
