// The plug-in definition file: names the definition markup and the style sheet.
#pragma once

#include <string>

class CTARNpPluginFile {
public:
  CTARNpPluginFile();
  virtual ~CTARNpPluginFile();

  // False when the file cannot be opened or parsed; message then holds the
  // error text, path the expanded file name, and the other fields stay.
  virtual bool Load(const char* fileName, std::string& message);

  std::string path;
  std::string className;
  std::string dllFile;
  std::string velmFile;
  std::string compilerDir;
  std::string kernelPlugin;
  std::string styleSheet;
};
