// The Lua environment of the generation scripts: one state per list of scripts.
#pragma once

#include <string>

struct lua_State;

class CTARNScriptEngine {
public:
  CTARNScriptEngine() = default;
  CTARNScriptEngine(const CTARNScriptEngine&) = delete;
  CTARNScriptEngine& operator=(const CTARNScriptEngine&) = delete;
  virtual ~CTARNScriptEngine();

  // Opens the libraries and the script functions; nothing when a state exists.
  void CreateState();
  // Runs the script at scriptPath (a Windows path) with outputPath as what
  // TARNGetOutputFile answers. On failure error holds the interpreter's message;
  // on success it is left as it was. A run longer than ScriptTimeoutSeconds()
  // and a call of os.exit fail as script errors.
  bool RunScript(const std::string& scriptPath, const std::string& outputPath, std::string& error);

private:
  std::string scriptPath;      // the script being run
  lua_State* state = nullptr;  // owned; null until CreateState
};
