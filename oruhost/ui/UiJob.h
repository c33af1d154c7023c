// oruhost ui: the configurator for a person, on the same session as the
// commands.
#pragma once

#include <string>

#include "oruhost/host/Host.h"

// Serves the host's window until the person ends it (on Linux, by ending
// oruhost: Ctrl+C); prints the page's address first. PROJECT is opened,
// empty for a new project; port 0 takes a free one. The exit status.
int RunUi(const HostOptions& options, const std::string& project, unsigned short port, const LineSink& print,
          const LineSink& errors);
