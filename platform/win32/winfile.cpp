// File services by Windows path.
#include "winfile.h"

#include <sys/stat.h>

#include <string>

#include "nativefilename.h"
#include "winmodule.h"

DWORD GetFileAttributesA(const char* fileName) {
  std::string native;
  if (!NativeFileName(fileName, &native)) return INVALID_FILE_ATTRIBUTES;
  struct stat status {};
  if (stat(native.c_str(), &status) != 0) {
    SetLastErrorFromErrno();
    return INVALID_FILE_ATTRIBUTES;
  }
  // A file is marked for archiving, as Windows marks each file written.
  return S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
}
