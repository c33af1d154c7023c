// TARNGetOutputFile, TARNGetParamString and TARNGetParamInteger.
//
// Lua raises errors with longjmp, which skips C++ destructors: the functions
// below check their arguments before anything else and keep no C++ object
// with a destructor alive while they call into Lua.
#include "script/ScriptFunctions.h"

#include <cstdint>
#include <cstring>

#include <lua5.1/lua.hpp>

#include "support/PluginServices.h"
#include "winpath.h"

namespace {

const int32_t kIntegerType = 0;
const int32_t kTextType = 1;

std::string g_outputFile;  // native form of the current output path
char g_paramText[256];     // result area of TARNGetParamString

// The document's answer to one value request; no services, or an exception, is no answer.
int RequestParam(const char* key, int32_t type, lua_Integer index, void* result) noexcept {
  PluginServices* services = GetPluginServices();
  if (!services) return 0;
  try {
    return services->RequestValue(key, type, static_cast<int32_t>(index), 0, result, nullptr);
  } catch (...) {
    return 0;
  }
}

int TARNGetOutputFile(lua_State* L) {
  lua_pushlstring(L, g_outputFile.data(), g_outputFile.size());
  return 1;
}

int TARNGetParamString(lua_State* L) {
  const char* key = luaL_checkstring(L, 1);
  lua_Integer index = luaL_checkinteger(L, 2);
  std::memset(g_paramText, 0, sizeof g_paramText);
  if (!RequestParam(key, kTextType, index, g_paramText)) {
    lua_pushnil(L);
    return 1;
  }
  // The answer need not end in a zero byte within the buffer.
  lua_pushlstring(L, g_paramText, strnlen(g_paramText, sizeof g_paramText));
  return 1;
}

int TARNGetParamInteger(lua_State* L) {
  const char* key = luaL_checkstring(L, 1);
  lua_Integer index = luaL_checkinteger(L, 2);
  int32_t value = 0;
  RequestParam(key, kIntegerType, index, &value);
  lua_pushinteger(L, value);
  return 1;
}

}  // namespace

void SetCurrentOutputPath(const std::string& outputPath) { g_outputFile = WinPathToNative(outputPath); }

void RegisterScriptFunctions(lua_State* L) {
  static const luaL_Reg functions[] = {
      {"TARNGetOutputFile", TARNGetOutputFile},
      {"TARNGetParamString", TARNGetParamString},
      {"TARNGetParamInteger", TARNGetParamInteger},
  };
  for (const luaL_Reg& function : functions) lua_register(L, function.name, function.func);
}
