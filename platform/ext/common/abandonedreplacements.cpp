// Removing what locked replacements left when their processes ended.
#include "abandonedreplacements.h"

#include "filereplace.h"
#include "replacementnames.h"

namespace {

// The files of the locks in one directory, by name.
class Sweep {
public:
  Sweep(const std::string& prefix, AbandonedFiles& result) : prefix_(prefix), result_(result) {}

  bool List(std::string& reason) { return ListDirectory(prefix_, names_, reason); }

  // Each lock of `locks` that no live process holds, with its new file and
  // the files that were to replace that one; the lock goes last, so a sweep
  // cut short is taken up again by the next.
  void RemoveAbandoned(const UniqueNameParts& locks) {
    for (const std::string& name : names_) {
      const std::string lock = prefix_ + name;
      if (!IsUniqueName(lock, locks)) continue;
      const std::intptr_t held = TakeAbandonedLock(lock);
      if (held == -1) continue;
      const std::string newFile = lock.substr(0, lock.size() - (sizeof kLockSuffix - 1));
      const UniqueNameParts replacing = UniqueNamePartsOf(newFile);
      for (const std::string& other : names_)
        if (IsUniqueName(prefix_ + other, replacing)) Remove(other);
      Remove(newFile.substr(prefix_.size()));
      Remove(name);
      ReleaseLock(held);
    }
  }

private:
  void Remove(const std::string& name) {
    bool removed = false;
    std::string reason;
    if (!RemoveFile(prefix_ + name, removed, reason)) {
      if (result_.failure.empty()) result_.failure = name + ": " + reason;
    } else if (removed) {
      result_.removed.push_back(name);
    }
  }

  const std::string prefix_;
  AbandonedFiles& result_;
  std::vector<std::string> names_;
};

}  // namespace

AbandonedFiles RemoveAbandonedReplacements(const std::string& path) {
  AbandonedFiles result;
  const std::string target = FollowLinks(path);
  if (target.empty()) return result;
  Sweep sweep(DirectoryPrefixOf(target), result);
  std::string reason;
  if (!sweep.List(reason)) {
    result.failure = reason;
    return result;
  }
  UniqueNameParts locks = UniqueNamePartsOf(target);
  locks.after += kLockSuffix;
  sweep.RemoveAbandoned(locks);
  return result;
}
