// The process-wide pointer to the plug-in's services.
#include "support/PluginServices.h"

namespace {
PluginServices* g_services = nullptr;
}

PluginServices* GetPluginServices() { return g_services; }

void SetPluginServices(PluginServices* services) { g_services = services; }
