// Dialog templates of the resources.
#include "dialogresource.h"

#include "afxmodule.h"

// Finds the module that holds the template and returns its bytes and size. If a step fails, found
// is left untouched. The bytes belong to the module and must not be freed.
bool FindDialogResource(LPCTSTR templateName, DialogResource* found) {
  HINSTANCE instance = AfxFindResourceHandle(templateName, RT_DIALOG);
  HRSRC resource = FindResourceA(instance, templateName, RT_DIALOG);
  HGLOBAL loaded = resource != nullptr ? LoadResource(instance, resource) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) return false;
  *found = DialogResource{instance, data, SizeofResource(instance, resource)};
  return true;
}
