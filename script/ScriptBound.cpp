// Bounds of the script runs.
#include "script/ScriptBound.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <lua5.1/lua.hpp>

#include "script/StringMatching.h"

namespace {

using Clock = std::chrono::steady_clock;

const int kDefaultTimeoutSeconds = 60;
const long kLongestTimeoutSeconds = 86400;
const int kHookInstructions = 10000;  // how often the clock is looked at
const int kDefaultMemoryMegabytes = 256;
const long kLargestMemoryMegabytes = 1 << 20;

// Scripts run one at a time, so one deadline serves them all.
Clock::time_point g_deadline = Clock::time_point::max();
int g_timeoutSeconds = kDefaultTimeoutSeconds;

const std::uint64_t kErrorSlack = 64 << 10;  // room to raise the time limit's error in

// The allocator's account of one state.
struct MemoryAccount {
  std::uint64_t used;   // bytes held by the state
  std::uint64_t limit;  // bytes it may hold while bounded, set as a run starts
  std::uint64_t slack;  // more it may hold to raise an error
  bool bounded;         // between StartMemoryBound and StopMemoryBound
  bool refused;         // a block was refused since StartMemoryBound
};

// The environment variable's positive whole number up to `most`, else `fallback`.
int PositiveSetting(const char* name, int fallback, long most) {
  const char* text = std::getenv(name);
  if (!text || *text < '1' || *text > '9') return fallback;
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value > most) return fallback;
  return static_cast<int>(value);
}

// As the interpreter's own allocator, but growth past the limit is refused.
// Lua 5.1 takes it that freeing and shrinking never fail, so they never do here.
void* BoundedAllocate(void* data, void* block, size_t oldSize, size_t newSize) {
  MemoryAccount& account = *static_cast<MemoryAccount*>(data);
  if (newSize == 0) {
    std::free(block);
    account.used -= oldSize;
    return nullptr;
  }
  if (account.bounded && newSize > oldSize && account.used + (newSize - oldSize) > account.limit + account.slack) {
    account.refused = true;
    return nullptr;
  }
  void* grown = std::realloc(block, newSize);
  if (grown) account.used = account.used - oldSize + newSize;
  return grown;
}

MemoryAccount& AccountOf(lua_State* L) {
  void* data = nullptr;
  lua_getallocf(L, &data);
  return *static_cast<MemoryAccount*>(data);
}

// As luaL_newstate's: an error outside any protected call ends the process.
int Panic(lua_State* L) {
  std::fprintf(stderr, "PANIC: unprotected error in call to Lua API (%s)\n", lua_tostring(L, -1));
  return 0;
}

void TimeoutHook(lua_State* L, lua_Debug*) {
  // In a hook level 0 is the running function; luaL_error would name its caller.
  if (ScriptClockRanOut()) RaiseScriptTimeout(L, 0);
}

int RefusedExit(lua_State* L) { return luaL_error(L, "os.exit is not allowed in a generation script"); }

}  // namespace

int ScriptTimeoutSeconds() {
  return PositiveSetting("WISP_SCRIPT_TIMEOUT", kDefaultTimeoutSeconds, kLongestTimeoutSeconds);
}

int ScriptMemoryMegabytes() {
  return PositiveSetting("WISP_SCRIPT_MEMORY", kDefaultMemoryMegabytes, kLargestMemoryMegabytes);
}

lua_State* NewBoundedState() {
  auto* account = new MemoryAccount{0, 0, 0, false, false};
  lua_State* L = lua_newstate(BoundedAllocate, account);
  if (!L) {
    delete account;
    return nullptr;
  }
  lua_atpanic(L, Panic);
  return L;
}

void CloseBoundedState(lua_State* L) {
  MemoryAccount* account = &AccountOf(L);
  lua_close(L);
  delete account;
}

void StartMemoryBound(lua_State* L) {
  MemoryAccount& account = AccountOf(L);
  account.limit = std::uint64_t(ScriptMemoryMegabytes()) << 20;
  account.slack = 0;
  account.refused = false;
  account.bounded = true;
}

bool StopMemoryBound(lua_State* L) {
  MemoryAccount& account = AccountOf(L);
  account.bounded = false;
  return account.refused;
}

std::string MemoryLimitText(lua_State* L) {
  return "script stopped: it needed more than " + std::to_string(AccountOf(L).limit >> 20) + " MiB of memory";
}

void BoundScripts(lua_State* L) {
  lua_getglobal(L, LUA_OSLIBNAME);
  lua_pushcfunction(L, RefusedExit);
  lua_setfield(L, -2, "exit");
  lua_pop(L, 1);
  BoundStringMatching(L);
  lua_sethook(L, TimeoutHook, LUA_MASKCOUNT, kHookInstructions);
}

void StartScriptClock(lua_State* L) {
  g_timeoutSeconds = ScriptTimeoutSeconds();
  g_deadline = Clock::now() + std::chrono::seconds(g_timeoutSeconds);
  lua_sethook(L, TimeoutHook, LUA_MASKCOUNT, kHookInstructions);
}

void StopScriptClock() { g_deadline = Clock::time_point::max(); }

bool ScriptClockRanOut() { return Clock::now() >= g_deadline; }

void RaiseScriptTimeout(lua_State* L, int level) {
  // From now on every instruction fails, so a pcall in a loop cannot keep the script alive.
  lua_sethook(L, TimeoutHook, LUA_MASKCOUNT, 1);
  // A script that has caught its memory errors until the limit may hold all it may.
  AccountOf(L).slack = kErrorSlack;
  luaL_where(L, level);
  lua_pushfstring(L, "script stopped: it ran longer than %d s", g_timeoutSeconds);
  lua_concat(L, 2);
  lua_error(L);
  std::abort();  // lua_error does not return
}
