// oruhost demo: the bundled example from a new project to generated
// sources, run as one session that prints every step and command before
// their lines, and a summary of the files it wrote.
#pragma once

#include <string>

#include "oruhost/host/Host.h"

// Runs the demo into `directory`, which must be new or empty. The exit
// status: 0, 1 for a session error or a directory the demo cannot use, 3
// when the plug-in reported a failure other than the one the demo shows.
int RunDemo(const HostOptions& options, const std::string& directory, LineSink out, LineSink errors);
