// A directory of a random name in the user's temporary directory.
#include "oruhost/system/PrivateDirectory.h"

#include <filesystem>
#include <random>
#include <system_error>

#include "oruhost/host/HostError.h"
#include "oruhost/system/FilePath.h"

// Tries random names until one is newly created, and throws on a system error or after 100 taken
// names.
PrivateDirectory::PrivateDirectory() {
  std::error_code error;
  const std::filesystem::path top = std::filesystem::temp_directory_path(error);
  std::random_device random;
  for (int attempt = 0; !error && attempt < 100; ++attempt) {
    const std::filesystem::path name = top / ("oruhost-" + std::to_string(random()));
    // For a directory that already exists this returns false without setting error, so the loop
    // goes on to another name and never adopts a directory it did not make.
    if (std::filesystem::create_directory(name, error)) {
      path_ = name.u8string();
      return;
    }
  }
  throw HostError("cannot make a temporary directory: " + (error ? error.message() : "every name was taken") +
                  "; check TEMP");
}

PrivateDirectory::~PrivateDirectory() {
  std::error_code error;
  std::filesystem::remove_all(FilePath(path_), error);
}
