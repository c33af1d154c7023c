// Library attach and detach: the shared object's constructor and destructor.
#include "host/ExtensionModule.h"

#include <memory>

namespace {

HMODULE g_module = nullptr;
AFX_EXTENSION_MODULE g_extension = {FALSE, nullptr, nullptr};
std::unique_ptr<CDynLinkLibrary> g_chainEntry;
// With a language library, the plug-in's own resources behind it in the
// chain: what the language library lacks is found there.
AFX_EXTENSION_MODULE g_ownResources = {FALSE, nullptr, nullptr};
std::unique_ptr<CDynLinkLibrary> g_ownChainEntry;

__attribute__((constructor)) void AttachLibrary() {
  HMODULE module = nullptr;
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<const char*>(&AttachLibrary), &module))
    return;
  if (AfxInitExtensionModule(g_extension, module)) g_module = module;
}

__attribute__((destructor)) void DetachLibrary() {
  g_chainEntry.reset();
  g_ownChainEntry.reset();
  AfxTermExtensionModule(g_extension);
}

}  // namespace

HMODULE GetWispModule() { return g_module; }

AFX_EXTENSION_MODULE& GetWispExtensionModule() { return g_extension; }

void LinkWispExtensionModule(HMODULE languageLibrary) {
  if (languageLibrary) {
    // Linked first: the chain is searched newest first.
    g_ownResources = {TRUE, g_module, g_module};
    g_ownChainEntry.reset(new CDynLinkLibrary(g_ownResources));
    g_extension.hModule = languageLibrary;
    g_extension.hResource = languageLibrary;
  }
  g_chainEntry.reset(new CDynLinkLibrary(g_extension));
}

void UnlinkWispExtensionModule() {
  g_chainEntry.reset();
  g_ownChainEntry.reset();
  g_extension.hModule = g_module;
  g_extension.hResource = g_module;
}
