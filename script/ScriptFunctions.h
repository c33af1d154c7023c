// The plug-in's functions for generation scripts and the data they share.
#pragma once

#include <string>

struct lua_State;

// The output path of the script about to run (Windows form); scripts get its native form.
void SetCurrentOutputPath(const std::string& outputPath);

// TARNGetOutputFile, TARNGetParamString and TARNGetParamInteger as globals, in this order.
void RegisterScriptFunctions(lua_State* L);
