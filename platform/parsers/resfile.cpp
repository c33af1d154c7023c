// The resources embedded in a file.
#include "resfile.h"

#include "elfsection.h"

bool ReadFileResources(const std::string& nativePath, ResImage* image) {
  if (!ReadElfSection(nativePath, ".rsrc", &image->bytes)) return false;
  image->entries = ParseResImage(image->bytes.data(), image->bytes.size());
  return true;
}
