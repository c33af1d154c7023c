// Scoped switches of MFC's current resource handle to the plug-in's resource module.
#pragma once

#include "windows.h"

// Restores early by hand (before a message box or output lines); the
// destructor restores only what is still saved.
class CTARNpModuleResource {
public:
  CTARNpModuleResource();
  virtual ~CTARNpModuleResource();
  CTARNpModuleResource(const CTARNpModuleResource&) = delete;
  CTARNpModuleResource& operator=(const CTARNpModuleResource&) = delete;

  void Restore();

private:
  HINSTANCE saved;
};

// Puts the saved handle back on destruction, whatever it is.
class CTARNpStaticModuleResource {
public:
  CTARNpStaticModuleResource();
  virtual ~CTARNpStaticModuleResource();
  CTARNpStaticModuleResource(const CTARNpStaticModuleResource&) = delete;
  CTARNpStaticModuleResource& operator=(const CTARNpStaticModuleResource&) = delete;

private:
  HINSTANCE saved;
};
