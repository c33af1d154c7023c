// A host session of the harnesses that drive the real plug-in: run in the
// fenced directory, with the plug-in kept loaded between sessions.
#pragma once

#include <string>

#include "oruhost/host/HostOptions.h"
#include "oruhost/cli/Session.h"

// The session's relative paths are taken in the fenced directory; the
// fuzzer's own (corpus, crash files) where it was started.
SessionResult RunFencedSession(const HostOptions& options, const std::string& text);
