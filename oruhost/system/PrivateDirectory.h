// A new directory of the host's own under the system's temporary directory,
// removed with everything in it when the object goes.
#pragma once

#include <string>

class PrivateDirectory {
public:
  // HostError when none can be made.
  PrivateDirectory();
  ~PrivateDirectory();
  PrivateDirectory(const PrivateDirectory&) = delete;
  PrivateDirectory& operator=(const PrivateDirectory&) = delete;

  // UTF-8.
  const std::string& Path() const { return path_; }

private:
  std::string path_;
};
