// The Lua environment of the generation scripts.
#include "script/TARNScriptEngine.h"

#include <lua5.1/lua.hpp>

#include <lua5.1/lfs.h>

#include "script/BitLibrary.h"
#include "script/ScriptBound.h"
#include "script/ScriptFunctions.h"
#include "winpath.h"

namespace {

// The interpreter's own libraries, opened as luaL_openlibs opens them.
void OpenStandardLibraries(lua_State* L) {
  static const luaL_Reg libraries[] = {
      {"", luaopen_base},
      {LUA_LOADLIBNAME, luaopen_package},
      {LUA_TABLIBNAME, luaopen_table},
      {LUA_IOLIBNAME, luaopen_io},
      {LUA_OSLIBNAME, luaopen_os},
      {LUA_STRLIBNAME, luaopen_string},
      {LUA_MATHLIBNAME, luaopen_math},
      {LUA_DBLIBNAME, luaopen_debug},
  };
  for (const luaL_Reg& library : libraries) {
    lua_pushcfunction(L, library.func);
    lua_pushstring(L, library.name);
    lua_call(L, 1, 0);
  }
}

// Opens a library that returns its table and leaves that table on the stack
// as the global of the same name.
void OpenGlobalLibrary(lua_State* L, const char* name, lua_CFunction open) {
  lua_pushcfunction(L, open);
  lua_pushstring(L, name);
  lua_call(L, 1, 1);
  lua_pushvalue(L, -1);
  lua_setglobal(L, name);
}

int OpenLibraries(lua_State* L) {
  OpenStandardLibraries(L);
  OpenGlobalLibrary(L, "bit", luaopen_bit);
  OpenGlobalLibrary(L, "lfs", luaopen_lfs);
  lua_pop(L, 2);
  RegisterScriptFunctions(L);
  BoundScripts(L);
  return 0;
}

// The error value on top of the stack as text; empty unless a string or a number.
std::string ErrorText(lua_State* L) {
  size_t length = 0;
  const char* text = lua_tolstring(L, -1, &length);
  return text ? std::string(text, length) : std::string();
}

}  // namespace

CTARNScriptEngine::~CTARNScriptEngine() {
  if (state) lua_close(state);
}

void CTARNScriptEngine::CreateState() {
  if (state) return;
  state = luaL_newstate();
  // Opening runs protected: a failure leaves no half-made state behind.
  if (state && lua_cpcall(state, OpenLibraries, nullptr) != 0) {
    lua_close(state);
    state = nullptr;
  }
}

bool CTARNScriptEngine::RunScript(const std::string& path, const std::string& outputPath, std::string& error) {
  scriptPath = path;
  SetCurrentOutputPath(outputPath);
  if (!state) {
    error = "no script state for " + scriptPath;
    return false;
  }
  std::string nativePath = WinPathToNative(scriptPath);
  if (nativePath.empty()) {
    error = "cannot open " + scriptPath + ": the drive is not mapped";
    return false;
  }
  // What earlier scripts returned or raised is of no further use.
  lua_settop(state, 0);
  if (luaL_loadfile(state, nativePath.c_str()) != 0) {
    error = ErrorText(state);
    return false;
  }
  StartScriptClock(state);
  int status = lua_pcall(state, 0, LUA_MULTRET, 0);
  StopScriptClock();
  if (status == 0) return true;
  error = ErrorText(state);
  return false;
}
