// Bounds of the script runs: a time limit, a memory limit, and no way to end
// the host's process.
#pragma once

#include <string>

struct lua_State;

// The time limit in seconds: WISP_SCRIPT_TIMEOUT when it is a positive whole
// number, else 60.
int ScriptTimeoutSeconds();
// The memory limit of a state in MiB: WISP_SCRIPT_MEMORY when it is a positive
// whole number, else 256.
int ScriptMemoryMegabytes();

// A new state whose allocator, while a run is bounded, refuses to grow it
// past ScriptMemoryMegabytes() (Lua then raises its memory error); null
// when none could be made.
lua_State* NewBoundedState();
// Closes a state made by NewBoundedState.
void CloseBoundedState(lua_State* L);
// Between the two the memory limit, read as the run starts, holds; outside them (opening the
// libraries, collecting what a failed run left) it does not. The stop
// answers whether a block was refused.
void StartMemoryBound(lua_State* L);
bool StopMemoryBound(lua_State* L);
// What a run stopped by the memory limit reports.
std::string MemoryLimitText(lua_State* L);

// Replaces os.exit by a function that raises a script error, bounds the
// string library's pattern matching, and installs the clock's hook (threads
// the scripts create inherit it).
void BoundScripts(lua_State* L);

// Until the clock stops, a script that runs longer than the limit raises an error.
void StartScriptClock(lua_State* L);
void StopScriptClock();
// Whether the running script has passed its time limit.
bool ScriptClockRanOut();
// Raises the time limit's error, placed at the function `level` up the stack;
// from then on every instruction fails.
[[noreturn]] void RaiseScriptTimeout(lua_State* L, int level);
