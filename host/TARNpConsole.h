// The console holder of the host facade; this plug-in never opens a console.
#pragma once

#include <cstdio>

class TARNpConsole {
public:
  TARNpConsole();
  virtual ~TARNpConsole();
  TARNpConsole(const TARNpConsole&) = delete;
  TARNpConsole& operator=(const TARNpConsole&) = delete;

private:
  FILE* stream;
  int open;
};
