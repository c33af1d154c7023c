// A native path made absolute and normal; names are compared as they are.
#include "oruhost/system/PathKey.h"

std::filesystem::path::string_type PathKey(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = path.empty() ? std::filesystem::path() : std::filesystem::absolute(path, error);
  if (error)
    return {};
  std::string key = absolute.lexically_normal().native();
  while (key.size() > 1 && key.back() == '/')
    key.pop_back();
  return key;
}
