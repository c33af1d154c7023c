// The host-application facade: the host frame and the paths of the start record.
#pragma once

#include <memory>
#include <string>

#include "document/MWispDocument.h"
#include "host/TARNpConsole.h"
#include "support/TARNpPluginFile.h"
#include "windows.h"

class CFrameWnd;

class CTARNpApp {
public:
  CTARNpApp();
  virtual ~CTARNpApp();
  CTARNpApp(const CTARNpApp&) = delete;
  CTARNpApp& operator=(const CTARNpApp&) = delete;

  // Synchronous message to the host frame's window; the host's answer.
  virtual LRESULT SendToHost(UINT message, WPARAM wParam, LPARAM lParam);

protected:
  CFrameWnd* hostFrame;
  std::unique_ptr<CMWispDocument> document;
  std::unique_ptr<CTARNpPluginFile> definitionReader;
  std::string rootPath;
  std::string configPath;
  LANGID language;
  TARNpConsole console;
};
