// The names of a replacement's files, as both builds make and recognise
// them: the target's name with a unique part before its extension.
#pragma once

#include <cstddef>
#include <string>

// "dir/p.3cf" -> before "dir/p.~", after ".3cf"; a name without an
// extension has nothing after. Windows takes '\' as a separator too.
struct UniqueNameParts {
  std::string before;
  std::string after;
};

const std::size_t kUniqueLength = 6;
// What a lock file's name adds to the new file's.
const char kLockSuffix[] = ".lock";

UniqueNameParts UniqueNamePartsOf(const std::string& path);

// Whether `path` is `parts` around a unique part of letters and digits.
bool IsUniqueName(const std::string& path, const UniqueNameParts& parts);

// The path up to and with its last separator: "dir/" of "dir/p.3cf",
// empty for a bare name.
std::string DirectoryPrefixOf(const std::string& path);
