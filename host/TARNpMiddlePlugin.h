// Base of middleware plug-ins: kind 4, the index of the host's commands to them.
#pragma once

#include "host/TARNpPluginBase.h"

class CTARNpMiddlePlugin : public CTARNpPluginBase {
public:
  CTARNpPluginBase* GetKindInterface4() override { return this; }
};
