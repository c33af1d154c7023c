// Linux file names are taken as they are: the host's are UTF-8.
#include "oruhost/system/SystemPath.h"

std::string SystemPath(const std::string& hostPath) { return hostPath; }

std::string HostPath(const std::string& systemPath) { return systemPath; }
