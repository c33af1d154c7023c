// One file by two paths on Linux: its device and inode.
#include "fileidentity.h"

#include <sys/stat.h>

#include <string>

#include "nativefilename.h"

bool IsSameFile(const char* first, const char* second) {
  std::string a, b;
  if (!NativeFileName(first, &a) || !NativeFileName(second, &b)) return false;
  struct stat one {
  }, other{};
  if (stat(a.c_str(), &one) != 0 || stat(b.c_str(), &other) != 0) {
    SetLastErrorFromErrno();
    return false;
  }
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}
