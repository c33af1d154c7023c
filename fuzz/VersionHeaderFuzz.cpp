// The version header with its pattern: the input's first line is the
// pattern, the rest the header. What is found is a part of the header.
#include "FuzzSupport.h"
#include "document/VersionHeader.h"
#include "winpath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t lineEnd = input.find('\n');
  const std::string pattern = input.substr(0, lineEnd);
  const std::string header = lineEnd == std::string::npos ? std::string() : input.substr(lineEnd + 1);
  const std::string path = NativePathToWin(WriteScratchFile("wisp_version.h", header));
  const std::string text = FindVersionText(path, pattern);
  FUZZ_CHECK(text.empty() || header.find(text) != std::string::npos);
  HeaderVersionNumber(text);
  return 0;
}
