// The host's own part of the project: the target and the kernel objects.
#pragma once

#include "oruhost/KernelObjectList.h"
#include "oruhost/Target.h"

struct HostState {
  Target target;
  KernelObjectList kernel;
};
