// Kernel-object descriptions for the host's tests.
#pragma once

#include <memory>

#include "boundary/TARNCyclicHandler.h"
#include "boundary/TARNEventFlag.h"
#include "boundary/TARNFixedMemPool.h"
#include "boundary/TARNMailbox.h"
#include "boundary/TARNSemaphore.h"
#include "boundary/TARNTask.h"
#include "oruhost/host/KernelObject.h"

// Builds small kernel-object descriptions and turns them into the host's own objects. The makers
// set only the fields they take as arguments and leave the others at the description's defaults.
// HostCopy then gives the KernelObject whose fields FieldOf reads back as text.
inline Kernel::Brevo::CTARNTask MakeTask(const char* id, uint32_t priority) {
  Kernel::Brevo::CTARNTask task;
  task.id = id;
  task.priority = priority;
  return task;
}

inline Kernel::Brevo::CTARNFixedMemPool MakePool(const char* id, uint32_t blockSize, uint32_t blockCount) {
  Kernel::Brevo::CTARNFixedMemPool pool;
  pool.id = id;
  pool.blockSize = blockSize;
  pool.blockCount = blockCount;
  return pool;
}

template <class Description>
std::unique_ptr<KernelObject> HostCopy(const Description& description, uint16_t core = 0) {
  return CopyKernelObject(Description::kKind, core, &description);
}

// The value of one field as the host prints it; empty when there is none.
inline std::string FieldOf(const KernelObject& object, const std::string& name) {
  for (const auto& field : object.Fields()) {
    if (field.first == name) return field.second;
  }
  return std::string();
}
