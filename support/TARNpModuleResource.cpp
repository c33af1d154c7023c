// The resource-handle guards.
#include "support/TARNpModuleResource.h"

#include "afxmodule.h"
#include "support/PluginServices.h"

namespace {

// Saves the current handle and makes the plug-in's resource module current.
HINSTANCE SwitchToPluginResources() {
  HINSTANCE previous = AfxGetResourceHandle();
  PluginServices* services = GetPluginServices();
  // Without services the current handle becomes null. The previous handle has to be read before
  // this call, which overwrites it.
  AfxSetResourceHandle(services ? services->GetResourceModule() : nullptr);
  return previous;
}

}  // namespace

CTARNpModuleResource::CTARNpModuleResource() : saved(SwitchToPluginResources()) {}

CTARNpModuleResource::~CTARNpModuleResource() { Restore(); }

void CTARNpModuleResource::Restore() {
  // A null handle marks the switch as undone, so the destructor after an early Restore does not
  // overwrite a handle set in the meantime.
  if (!saved) return;
  AfxSetResourceHandle(saved);
  saved = nullptr;
}

CTARNpStaticModuleResource::CTARNpStaticModuleResource() : saved(SwitchToPluginResources()) {}

CTARNpStaticModuleResource::~CTARNpStaticModuleResource() { AfxSetResourceHandle(saved); }
