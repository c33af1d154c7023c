// Bounds of the script runs.
#include "script/ScriptBound.h"

#include <chrono>
#include <cstdlib>

#include <lua5.1/lua.hpp>

namespace {

using Clock = std::chrono::steady_clock;

const int kDefaultTimeoutSeconds = 60;
const long kLongestTimeoutSeconds = 86400;
const int kHookInstructions = 10000;  // how often the clock is looked at

// Scripts run one at a time, so one deadline serves them all.
Clock::time_point g_deadline = Clock::time_point::max();
int g_timeoutSeconds = kDefaultTimeoutSeconds;

void TimeoutHook(lua_State* L, lua_Debug*) {
  if (Clock::now() < g_deadline) return;
  // From now on every instruction fails, so a pcall in a loop cannot keep the script alive.
  lua_sethook(L, TimeoutHook, LUA_MASKCOUNT, 1);
  // In a hook level 0 is the running function; luaL_error would name its caller.
  luaL_where(L, 0);
  lua_pushfstring(L, "script stopped: it ran longer than %d s", g_timeoutSeconds);
  lua_concat(L, 2);
  lua_error(L);
}

int RefusedExit(lua_State* L) { return luaL_error(L, "os.exit is not allowed in a generation script"); }

}  // namespace

int ScriptTimeoutSeconds() {
  const char* text = std::getenv("WISP_SCRIPT_TIMEOUT");
  if (!text || *text < '1' || *text > '9') return kDefaultTimeoutSeconds;
  char* end = nullptr;
  long seconds = std::strtol(text, &end, 10);
  if (*end != '\0' || seconds > kLongestTimeoutSeconds) return kDefaultTimeoutSeconds;
  return static_cast<int>(seconds);
}

void BoundScripts(lua_State* L) {
  lua_getglobal(L, LUA_OSLIBNAME);
  lua_pushcfunction(L, RefusedExit);
  lua_setfield(L, -2, "exit");
  lua_pop(L, 1);
  lua_sethook(L, TimeoutHook, LUA_MASKCOUNT, kHookInstructions);
}

void StartScriptClock(lua_State* L) {
  g_timeoutSeconds = ScriptTimeoutSeconds();
  g_deadline = Clock::now() + std::chrono::seconds(g_timeoutSeconds);
  lua_sethook(L, TimeoutHook, LUA_MASKCOUNT, kHookInstructions);
}

void StopScriptClock() { g_deadline = Clock::time_point::max(); }
