// Names of replacement files.
#include "replacementnames.h"

#include <cctype>

namespace {

#ifdef _WIN32
const char kSeparators[] = "\\/";
#else
const char kSeparators[] = "/";
#endif

}  // namespace

UniqueNameParts UniqueNamePartsOf(const std::string& path) {
  const size_t separator = path.find_last_of(kSeparators);
  const size_t start = separator == std::string::npos ? 0 : separator + 1;
  const size_t dot = path.rfind('.');
  // A dot counts only inside the last component, neither first nor last in it: "a.b/p", ".rc" and
  // "p." have no extension, so ".rc" gives ".rc.~" and nothing after.
  const bool hasExtension = dot != std::string::npos && dot > start && dot + 1 < path.size();
  const size_t cut = hasExtension ? dot : path.size();
  return {path.substr(0, cut) + ".~", path.substr(cut)};
}

bool IsUniqueName(const std::string& path, const UniqueNameParts& parts) {
  // The exact length is checked first, which keeps both compares and the loop below inside the
  // path.
  const size_t length = parts.before.size() + kUniqueLength + parts.after.size();
  if (path.size() != length || path.compare(0, parts.before.size(), parts.before) != 0 ||
      path.compare(length - parts.after.size(), parts.after.size(), parts.after) != 0)
    return false;
  // The cast matters: isalnum is undefined for negative char values, as bytes above 127 can be.
  for (size_t i = parts.before.size(); i < parts.before.size() + kUniqueLength; ++i)
    if (!std::isalnum(static_cast<unsigned char>(path[i]))) return false;
  return true;
}

std::string DirectoryPrefixOf(const std::string& path) {
  const size_t separator = path.find_last_of(kSeparators);
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}
