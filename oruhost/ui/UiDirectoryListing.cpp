// Listing a directory for the path field.
#include "oruhost/ui/UiDirectoryListing.h"

#include <algorithm>
#include <filesystem>

#include "oruhost/system/FilePath.h"
#include "oruhost/host/HostError.h"

namespace fs = std::filesystem;

bool ListDirectory(const std::string& path, UiDirectoryListing& listing, std::string& error) {
  std::error_code failure;
  fs::path directory;
  try {
    directory = fs::absolute(FilePath(path.empty() ? "." : path), failure).lexically_normal();
  } catch (const HostError& bad) {
    error = bad.what();
    return false;
  }
  std::vector<std::string> directories, files;
  fs::directory_iterator it(directory, failure);
  for (; !failure && it != fs::directory_iterator(); it.increment(failure)) {
    const std::string name = it->path().filename().u8string();
    std::error_code ignored;
    if (it->is_directory(ignored))
      directories.push_back(name + "/");
    else
      files.push_back(name);
  }
  if (failure) {
    error = "cannot list '" + path + "': " + failure.message();
    return false;
  }
  std::sort(directories.begin(), directories.end());
  std::sort(files.begin(), files.end());
  std::string shown = directory.u8string();
  if (shown.size() > 1 && shown.back() == '/') shown.pop_back();
  listing.directory = shown;
  listing.names = std::move(directories);
  listing.names.insert(listing.names.end(), files.begin(), files.end());
  return true;
}
