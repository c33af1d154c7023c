// The layer's reader of a module's own file: the ELF section with the
// resources, and the version information that any file may carry.
#include <vector>

#include "FuzzSupport.h"
#include "elfsection.h"
#include "resfile.h"
#include "windows.h"
#include "winpath.h"

// Stores the input as a file and runs the readers over it: the section and resource readers take
// the native path, the version calls the Windows path. Extracted data may not be larger than the
// input, and version values must lie inside the block they were queried from.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteScratchFile("module.dll", data, size);
  std::vector<BYTE> section;
  if (ReadElfSection(path, ".rsrc", &section)) FUZZ_CHECK(section.size() <= size);
  ResImage image;
  if (ReadFileResources(path, &image)) FUZZ_CHECK(image.bytes.size() <= size);

  const std::string winPath = NativePathToWin(path);
  DWORD handle = 0;
  const DWORD needed = GetFileVersionInfoSizeA(winPath.c_str(), &handle);
  // Size 0 means no version information was found, an ordinary result for arbitrary bytes.
  if (needed == 0) return 0;
  std::vector<BYTE> block(needed);
  if (!GetFileVersionInfoA(winPath.c_str(), handle, needed, block.data())) return 0;
  for (const char* query : {"\\", "\\VarFileInfo\\Translation", "\\StringFileInfo\\041104b0\\ProductName",
                            "\\StringFileInfo\\041104b0\\FileVersion", "\\StringFileInfo\\040904b0\\LegalCopyright"}) {
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block.data(), query, &value, &length)) continue;
    const BYTE* at = static_cast<const BYTE*>(value);
    // Tests both ends of the value, counting length in bytes from its start.
    if (length > 1) FUZZ_CHECK(at >= block.data() && at + length <= block.data() + block.size());
  }
  return 0;
}
