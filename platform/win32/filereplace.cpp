// Replacing a file as one step: a new file beside it, flushed and renamed over it.
#include "filereplace.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "replacingcopy.h"

namespace {

// New content goes into a temporary file beside the target, and the target itself changes only
// when Commit renames that file over it. The constructor resolves links, refuses targets that must
// not be replaced and opens the temporary file; Write and SetTimes work on its descriptor, then
// Commit flushes, closes and renames. The first error is kept and makes every later step fail, so
// the result of Commit covers the whole sequence. Without a successful rename the destructor
// removes the temporary file. CopyFileReplacing hands an open source to CopyReplacing as a read
// callback.
const int kMaxLinks = 40;  // as the kernel's own limit of links in one lookup

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// "dir/p.3cf" -> "dir/p.~XXXXXX.3cf"; a name without an extension gets the
// unique part at its end. The length of the part after the Xs goes to `suffix`.
std::string UniquePattern(const std::string& path, int& suffix) {
  const size_t slash = path.rfind('/');
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.rfind('.');
  // A dot counts only within the last path component, and neither as its first nor its last
  // character: "/a.b/c", ".rc" and "p." have no extension here.
  const bool hasExtension = dot != std::string::npos && dot > start && dot + 1 < path.size();
  const size_t cut = hasExtension ? dot : path.size();
  suffix = static_cast<int>(path.size() - cut);
  return path.substr(0, cut) + ".~XXXXXX" + path.substr(cut);
}

// Permission bits for a new file: the old file's, else what umask allows.
mode_t NewMode(const struct stat* old) {
  if (old) return old->st_mode & 07777;
  // umask can be read only by setting it, so the old value is put back at once; a mask of 022
  // gives 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void SyncDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // some file systems cannot; the rename has happened either way
  close(fd);
}

}  // namespace

// readlink fails on anything that is no link, a missing file included, and that ends the walk, so
// a dangling link yields the path it names. After kMaxLinks links the result is empty and errno is
// ELOOP, which the constructor reports through Fail().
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
  struct stat status{};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 0222) == 0;
}

FileReplacement::FileReplacement(const std::string& path) : target_(FollowLinks(path)) {
  if (target_.empty()) {
    Fail();
    return;
  }
  struct stat old{};
  const bool exists = stat(target_.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    Fail(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    return;
  }
  // rename asks for write permission on the directory, not on the file, so a read-only target
  // would be replaced without this check.
  if (exists && (old.st_mode & 0222) == 0) {
    Fail(EACCES);
    return;
  }
  int suffix = 0;
  std::string pattern = UniquePattern(target_, suffix);
  file_ = mkstemps(&pattern[0], suffix);
  if (file_ < 0) {
    Fail();
    return;
  }
  // mkstemps has put the real name into the pattern. Until here name_ is empty, which keeps the
  // destructor from unlinking anything.
  name_ = pattern;
  if (exists && fchown(file_, old.st_uid, old.st_gid) != 0) {
    // Only root may give the file away; the new file stays ours.
  }
  // This follows fchown because a change of owner can clear the set-user-ID and set-group-ID bits.
  // It is needed for new files too, as mkstemps creates them with mode 0600.
  if (fchmod(file_, NewMode(exists ? &old : nullptr)) != 0) Fail();
}

FileReplacement::~FileReplacement() {
  if (file_ >= 0) close(file_);
  if (!committed_ && !name_.empty()) unlink(name_.c_str());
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

bool FileReplacement::SetTimes(const timespec (&times)[2]) {
  if (file_ < 0 || error_ != 0) return false;
  return futimens(file_, times) == 0 || Fail();
}

// May be called again: once the file is closed, it answers from the stored error. The descriptor
// is closed even after a failed fsync, and file_ is reset so that the destructor does not close it
// twice.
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
  SyncDirectory(DirectoryOf(target_));
  return true;
}

namespace {

CopyResult CopyOpenFile(int source, const std::string& to, std::string& reason) {
  struct stat status{};
  if (fstat(source, &status) != 0) {
    reason = std::strerror(errno);
    return CopyResult::kFailed;
  }
  // A device's bytes would never end, a FIFO's wait for a writer.
  if (!S_ISREG(status.st_mode)) {
    reason = S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : "not a regular file";
    return CopyResult::kFailed;
  }
  const ChunkReader read = [source](char* buffer, std::size_t size, std::size_t& got, std::string& why) {
    for (;;) {
      const ssize_t count = ::read(source, buffer, size);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) {
        why = std::strerror(errno);
        return false;
      }
      got = static_cast<std::size_t>(count);
      return true;
    }
  };
  const timespec times[2] = {status.st_atim, status.st_mtim};
  return CopyReplacing(read, times, to, reason);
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
