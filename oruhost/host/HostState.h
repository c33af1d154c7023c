// The host's own part of the project: the target and the kernel objects,
// and the project file they were read from.
#pragma once

#include <string>

#include <boost/property_tree/ptree.hpp>

#include "oruhost/host/KernelObjectList.h"
#include "oruhost/host/Target.h"

struct HostState {
  Target target;
  KernelObjectList kernel;
  // The project file as read (comments kept), without the plug-in's
  // section: saving writes back everything in it the host does not model.
  // Empty for a new project.
  boost::property_tree::ptree document;
  // The encoding the file declares: its texts are kept as bytes of it.
  std::string encoding = "utf-8";
  // The plug-in's section as read, for what a save says of it.
  boost::property_tree::ptree pluginSection;
};
