// Replacing a file as one step: a new file beside it, flushed and renamed over it.
#include "filereplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "abandonedreplacements.h"
#include "filetimeconversion.h"
#include "replacementnames.h"
#include "replacingcopy.h"

namespace {

const int kMaxLinks = 40;  // as the kernel's own limit of links in one lookup
const int kNameAttempts = 100;

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file "dir/p.~Ab3xYz.3cf" (with `extra` after), made exclusively by
// mkstemps; -1 with errno.
int CreateUnique(const std::string& target, const char* extra, std::string& name) {
  const UniqueNameParts parts = UniqueNamePartsOf(target);
  name = parts.before + std::string(kUniqueLength, 'X') + parts.after + extra;
  return mkstemps(&name[0], static_cast<int>(parts.after.size() + std::strlen(extra)));
}

// 0 when `name` names the file open at `fd`; ENOENT when it names none or
// another; else the error.
int NameError(int fd, const std::string& name) {
  struct stat open {
  }, named{};
  if (fstat(fd, &open) != 0 || lstat(name.c_str(), &named) != 0) return errno;
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino ? 0 : ENOENT;
}

// Permission bits for a new file: the old file's, else what umask allows.
mode_t NewMode(const struct stat* old) {
  if (old) return old->st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// 0, or the error that left the directory's new entry unflushed. A file
// system that cannot flush a directory (EINVAL) keeps no more either way.
int SyncDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  close(fd);
  return error;
}

}  // namespace

std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int links = 0; links < kMaxLinks; ++links) {
    std::vector<char> target(PATH_MAX);
    const ssize_t length = readlink(current.c_str(), target.data(), target.size());
    if (length < 0) return current;
    const std::string link(target.data(), static_cast<size_t>(length));
    current = link.front() == '/' ? link : DirectoryOf(current) + "/" + link;
  }
  errno = ELOOP;
  return std::string();
}

bool IsReadOnlyFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 0222) == 0;
}

FileReplacement::FileReplacement(const std::string& path, Marking marking) : target_(FollowLinks(path)) {
  if (target_.empty()) {
    Fail();
    return;
  }
  struct stat old {};
  const bool exists = stat(target_.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    Fail(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    return;
  }
  if (exists && (old.st_mode & 0222) == 0) {
    Fail(EACCES);
    return;
  }
  if (!(marking == kLocked ? CreateLocked(0) : CreateUnlocked(0))) return;
  if (exists && fchown(file_, old.st_uid, old.st_gid) != 0) {
    // Only root may give the file away; the new file stays ours.
  }
  if (fchmod(file_, NewMode(exists ? &old : nullptr)) != 0) Fail();
}

bool FileReplacement::CreateUnlocked(std::uint32_t) {
  file_ = CreateUnique(target_, "", name_);
  if (file_ >= 0) return true;
  name_.clear();
  return Fail();
}

// A sweep takes a lock that is made but not yet held, and removes it: the
// lock is held only once its name still names it.
bool FileReplacement::CreateLocked(std::uint32_t) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string lockName;
    const int lock = CreateUnique(target_, kLockSuffix, lockName);
    if (lock < 0) return Fail();
    const int error = flock(lock, LOCK_EX) == 0 ? NameError(lock, lockName) : errno;
    if (error == ENOENT) {
      close(lock);
      continue;
    }
    if (error != 0) {
      unlink(lockName.c_str());
      close(lock);
      return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL ? CreateUnlocked(0) : Fail(error);
    }
    const std::string name = lockName.substr(0, lockName.size() - (sizeof kLockSuffix - 1));
    file_ = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file_ >= 0) {
      name_ = name;
      lockName_ = lockName;
      lock_ = lock;
      return true;
    }
    const int openError = errno;
    unlink(lockName.c_str());
    close(lock);
    if (openError != EEXIST) return Fail(openError);
  }
  return Fail(EEXIST);
}

FileReplacement::~FileReplacement() {
  if (file_ >= 0) close(file_);
  if (!committed_ && !name_.empty()) unlink(name_.c_str());
  if (lock_ >= 0) {
    unlink(lockName_.c_str());
    close(static_cast<int>(lock_));
  }
}

bool FileReplacement::Fail() { return Fail(errno); }

bool FileReplacement::Fail(int error) {
  if (error_ == 0) {
    error_ = error;
    reason_ = std::strerror(error);
  }
  return false;
}

bool FileReplacement::Write(const void* data, std::size_t size) {
  if (file_ < 0 || error_ != 0) return false;
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(file_, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Fail();
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool FileReplacement::SetTimes(const FileTimes& times) {
  if (file_ < 0 || error_ != 0) return false;
  const timespec values[2] = {TimespecOfNanoseconds(times.access), TimespecOfNanoseconds(times.modification)};
  return futimens(file_, values) == 0 || Fail();
}

bool FileReplacement::Close() {
  if (file_ < 0) return error_ == 0 && !name_.empty();
  const bool synced = fsync(file_) == 0 || Fail();
  const bool closed = close(file_) == 0 || Fail();
  file_ = -1;
  return synced && closed && error_ == 0;
}

bool FileReplacement::Commit() {
  if (!Close()) return false;
  if (rename(name_.c_str(), target_.c_str()) != 0) return Fail();
  committed_ = true;
  const int error = SyncDirectory(DirectoryOf(target_));
  return error == 0 || Fail(error);
}

bool ListDirectory(const std::string& prefix, std::vector<std::string>& names, std::string& reason) {
  DIR* directory = opendir(prefix.empty() ? "." : prefix.c_str());
  if (!directory) {
    if (errno == ENOENT) return true;  // not there: it holds nothing
    reason = std::strerror(errno);
    return false;
  }
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(directory);
    if (!entry) break;
    names.push_back(entry->d_name);
  }
  const int error = errno;
  closedir(directory);
  if (error != 0) reason = std::strerror(error);
  return error == 0;
}

// Read and write, as a lock on a network file system needs for an exclusive lock.
std::intptr_t TakeAbandonedLock(const std::string& path) {
  const int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      NameError(fd, path) == 0)
    return fd;
  close(fd);
  return -1;
}

void ReleaseLock(std::intptr_t lock) { close(static_cast<int>(lock)); }

bool RemoveFile(const std::string& path, bool& removed, std::string& reason) {
  removed = unlink(path.c_str()) == 0;
  if (removed || errno == ENOENT) return true;
  reason = std::strerror(errno);
  return false;
}

namespace {

ChunkReader ReaderOf(int file) {
  return [file](char* buffer, std::size_t size, std::size_t& got, std::string& why) {
    for (;;) {
      const ssize_t count = ::read(file, buffer, size);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) {
        why = std::strerror(errno);
        return false;
      }
      got = static_cast<std::size_t>(count);
      return true;
    }
  };
}

// Whether `to` holds the source's bytes and modification time already: a
// copy would change nothing, so none is written.
bool HoldsCopy(int source, const struct stat& status, const std::string& to) {
  const int held = open(to.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (held < 0) return false;
  struct stat heldStatus {};
  const bool same = fstat(held, &heldStatus) == 0 && S_ISREG(heldStatus.st_mode) &&
                    heldStatus.st_size == status.st_size && heldStatus.st_mtim.tv_sec == status.st_mtim.tv_sec &&
                    heldStatus.st_mtim.tv_nsec == status.st_mtim.tv_nsec && SameBytes(ReaderOf(source), ReaderOf(held));
  close(held);
  return same;
}

CopyResult CopyOpenFile(int source, const std::string& to, std::string& reason) {
  struct stat status {};
  if (fstat(source, &status) != 0) {
    reason = std::strerror(errno);
    return CopyResult::kFailed;
  }
  // A device's bytes would never end, a FIFO's wait for a writer.
  if (!S_ISREG(status.st_mode)) {
    reason = S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : "not a regular file";
    return CopyResult::kFailed;
  }
  if (HoldsCopy(source, status, to)) return CopyResult::kCopied;
  if (lseek(source, 0, SEEK_SET) != 0) {
    reason = std::strerror(errno);
    return CopyResult::kFailed;
  }
  const FileTimes times = {NanosecondsOfTimespec(status.st_atim), NanosecondsOfTimespec(status.st_mtim)};
  return CopyReplacing(ReaderOf(source), times, to, reason);
}

}  // namespace

CopyResult CopyFileReplacing(const std::string& from, const std::string& to, std::string& reason) {
  // Without O_NONBLOCK the open of a FIFO waits for a writer.
  const int source = open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (source < 0) return CopyResult::kSourceNotOpened;
  const CopyResult result = CopyOpenFile(source, to, reason);
  close(source);
  return result;
}
