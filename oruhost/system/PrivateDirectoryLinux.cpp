// A directory only its owner can enter, made by mkdtemp.
#include "oruhost/system/PrivateDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "oruhost/host/HostError.h"

// The constructor either sets path_ or throws, so the destructor, which ignores errors, runs only
// for a directory that was made.
PrivateDirectory::PrivateDirectory() {
  std::error_code error;
  std::string name = (std::filesystem::temp_directory_path(error) / "oruhost-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so it needs name's own writable buffer.
  if (error || !mkdtemp(&name[0]))
    throw HostError("cannot make a temporary directory: " +
                    (error ? error.message() : std::string(std::strerror(errno))) + "; check TMPDIR");
  path_ = name;
}

PrivateDirectory::~PrivateDirectory() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}
