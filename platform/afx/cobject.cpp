// CObject and its runtime class records.
#include <new>

#include "afxobject.h"

// Answers type questions at run time by following static class records from an object's own class
// through its bases, up to this root, whose null base ends the walk.
CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
  return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

CObject* CRuntimeClass::CreateObject() {
  // A class without a creator gives null, as does running out of memory; other exceptions pass
  // through.
  if (m_pfnCreateObject == nullptr) return nullptr;
  try {
    return m_pfnCreateObject();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const {
  for (const CRuntimeClass* runtimeClass = this; runtimeClass != nullptr; runtimeClass = runtimeClass->m_pBaseClass) {
    if (runtimeClass == baseClass) return TRUE;
  }
  return FALSE;
}

CObject* AfxDynamicDownCast(CRuntimeClass* runtimeClass, CObject* object) {
  return object != nullptr && object->IsKindOf(runtimeClass) ? object : nullptr;
}
