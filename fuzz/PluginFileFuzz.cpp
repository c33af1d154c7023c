// The plug-in definition file: read at the start; a file that does not load
// leaves every field as it was and says why.
#include "FakePluginServices.h"
#include "FuzzSupport.h"
#include "support/TARNpPluginFile.h"
#include "winpath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FakePluginServices services;
  const std::string path = NativePathToWin(WriteScratchFile("WispPlugin.xml", data, size));
  CTARNpPluginFile file;
  const char kEarlier[] = "earlier";
  file.velmFile = file.styleSheet = file.className = kEarlier;
  std::string message;
  if (file.Load(path.c_str(), message)) {
    FUZZ_CHECK(file.path == path);
    return 0;
  }
  FUZZ_CHECK(message.rfind("XMLException Error at file \"" + path + "\"", 0) == 0);
  FUZZ_CHECK(file.velmFile == kEarlier && file.styleSheet == kEarlier && file.className == kEarlier);
  return 0;
}
