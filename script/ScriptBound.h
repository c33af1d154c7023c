// Bounds of the script runs: a time limit, and no way to end the host's process.
#pragma once

struct lua_State;

// The time limit in seconds: WISP_SCRIPT_TIMEOUT when it is a positive whole
// number, else 60.
int ScriptTimeoutSeconds();

// Replaces os.exit by a function that raises a script error, and installs the
// clock's hook (threads the scripts create inherit it).
void BoundScripts(lua_State* L);

// Until the clock stops, a script that runs longer than the limit raises an error.
void StartScriptClock(lua_State* L);
void StopScriptClock();
