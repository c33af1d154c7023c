// A directory of the host's machine as the page's path field lists it:
// names only, nothing of what the files hold.
#pragma once

#include <string>
#include <vector>

struct UiDirectoryListing {
  std::string directory;           // absolute, without . and .. parts
  std::vector<std::string> names;  // directories first, each ending in '/'; then the rest; each sorted
};

// The directory at path (UTF-8; empty or relative: from the current
// directory); false with the reason in error when it cannot be listed.
bool ListDirectory(const std::string& path, UiDirectoryListing& listing, std::string& error);
