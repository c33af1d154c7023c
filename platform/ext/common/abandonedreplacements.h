// The part of RemoveAbandonedReplacements both builds share, over what each
// system gives it by native path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The names in the directory that `prefix` ends in ("dir/"; empty for the
// working directory), none when the directory is not there; false with the
// system's reason.
bool ListDirectory(const std::string& prefix, std::vector<std::string>& names, std::string& reason);
// The lock file at `path` held for this process when no live process holds
// it; -1 when one does, or the file is gone. Released by ReleaseLock.
std::intptr_t TakeAbandonedLock(const std::string& path);
void ReleaseLock(std::intptr_t lock);
// Removes a file; false with the system's reason. `removed` is false for a
// file that was already gone.
bool RemoveFile(const std::string& path, bool& removed, std::string& reason);
