// Delta debugging over a session's commands: the shortest session found
// that still shows a failure.
#pragma once

#include <functional>

#include "SessionGenerator.h"

// Drops runs of commands, halving their length down to one command, while
// `fails` holds for what is left; `fails` holds for session.
Session MinimisedSession(const Session& session, const std::function<bool(const Session&)>& fails);
