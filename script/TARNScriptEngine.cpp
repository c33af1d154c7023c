// The Lua environment of the generation scripts.
#include "script/TARNScriptEngine.h"

#include <lua5.1/lua.hpp>

#include <algorithm>

#include <lua5.1/lfs.h>

#include <cstdio>

#include "fileread.h"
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

// The error value on top of the stack as text; empty unless a string or a
// number. A number is written as tostring writes it, without asking the
// state for memory outside a protected call.
std::string ErrorText(lua_State* L) {
  if (lua_type(L, -1) == LUA_TNUMBER) {
    char number[LUAI_MAXNUMBER2STR];
    std::snprintf(number, sizeof number, LUA_NUMBER_FMT, lua_tonumber(L, -1));
    return number;
  }
  size_t length = 0;
  const char* text = lua_type(L, -1) == LUA_TSTRING ? lua_tolstring(L, -1, &length) : nullptr;
  return text ? std::string(text, length) : std::string();
}

// The chunk in `source`, read as luaL_loadfile reads a file: a first line
// that starts with '#' is skipped, its line end kept so that lines keep their
// numbers (none is kept before a precompiled chunk).
int LoadChunk(lua_State* L, std::string& source, const std::string& nativePath) {
  if (!source.empty() && source[0] == '#') {
    source.erase(0, std::min(source.find('\n'), source.size()));
    if (source.size() > 1 && source[1] == LUA_SIGNATURE[0]) source.erase(0, 1);
  }
  const std::string name = "@" + nativePath;
  return luaL_loadbuffer(L, source.data(), source.size(), name.c_str());
}

// Reads the script whole: a FIFO's open would wait for a writer, a device's
// bytes never end.
int LoadScript(lua_State* L, const std::string& nativePath) {
  std::string source;
  switch (ReadWholeFile(nativePath, source)) {
    case WholeFileRead::kRead: return LoadChunk(L, source, nativePath);
    case WholeFileRead::kNotRegular:
      lua_pushfstring(L, "cannot open %s: not a regular file", nativePath.c_str());
      return LUA_ERRFILE;
    default:
      // The loader's own words, with the system's reason.
      return luaL_loadfile(L, nativePath.c_str());
  }
}

int CollectGarbage(lua_State* L) {
  lua_gc(L, LUA_GCCOLLECT, 0);
  return 0;
}

}  // namespace

CTARNScriptEngine::~CTARNScriptEngine() {
  if (state) CloseBoundedState(state);
}

void CTARNScriptEngine::CreateState() {
  if (state) return;
  state = NewBoundedState();
  // Opening runs protected: a failure leaves no half-made state behind.
  if (state && lua_cpcall(state, OpenLibraries, nullptr) != 0) {
    CloseBoundedState(state);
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
  StartMemoryBound(state);
  int status = LoadScript(state, nativePath);
  if (status == 0) {
    StartScriptClock(state);
    status = lua_pcall(state, 0, LUA_MULTRET, 0);
    StopScriptClock();
  }
  const bool refused = StopMemoryBound(state);
  if (status == 0) return true;
  if (status == LUA_ERRMEM && refused) {
    error = nativePath + ": " + MemoryLimitText(state);
    // The next script of the list finds the memory free again.
    lua_settop(state, 0);
    lua_cpcall(state, CollectGarbage, nullptr);
  } else
    error = ErrorText(state);
  return false;
}
