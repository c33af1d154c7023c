// CObject and runtime classes: type queries and dynamic creation.
#pragma once
#include "exportsbegin.h"

#include "windows.h"

// Gives a class derived from CObject a static CRuntimeClass record that links to its base's
// record, so its ancestry can be followed at run time. The IMPLEMENT macros define that record and
// the GetRuntimeClass override, which answers for the object's real class even through a base
// pointer. A DECLARE macro in the class needs the matching IMPLEMENT macro in one source file.
class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CObject* (*m_pfnCreateObject)();  // null: not dynamically creatable
  CRuntimeClass* m_pBaseClass;

  // A new object of the class, or null when it cannot be created.
  CObject* CreateObject();
  BOOL IsDerivedFrom(const CRuntimeClass* baseClass) const;
};

class CObject {
public:
  virtual ~CObject() = default;
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;

  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

  static CRuntimeClass classCObject;

protected:
  CObject() = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Leaves the access at public, so members after the macro need their own specifier if they are not
// to be public.
#define DECLARE_DYNAMIC(class_name)       \
public:                                   \
  static CRuntimeClass class##class_name; \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

// Only the address of the base's record is taken, so the order in which the records are
// initialized does not matter.
#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                                         \
  CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), schema, create, \
                                                 RUNTIME_CLASS(base_class_name)};                                   \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

// Creates the object without arguments, so the class needs a default constructor; a protected one
// will do, as the call is made inside a member.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)         \
  CObject* class_name::CreateObject() { return new class_name; } \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

// The object as a class_name, or null when it is not one.
CObject* AfxDynamicDownCast(CRuntimeClass* runtimeClass, CObject* object);
#define DYNAMIC_DOWNCAST(class_name, object) \
  (static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), object)))
#include "exportsend.h"
