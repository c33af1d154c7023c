// Layer extension: replacing a file as one step, by native path.
#pragma once
#include "exportsbegin.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "filetimes.h"

// A new file beside the file it is to replace. The new file is created
// exclusively under a unique name that keeps the old name's extension
// ("p.3cf" -> "p.~Ab3xYz.3cf"), beside the target of a symbolic link (the
// link stays a link), with the old file's permission bits (and owner, where
// allowed); on Windows with its hidden, system, archive and not-indexed
// attributes. Commit flushes it to disk and renames it over the old file,
// so a reader sees the old or the new file whole. A replacement that is not
// committed removes its new file.
class FileReplacement {
public:
  // A locked replacement makes, before its new file, a lock file of the new
  // file's name and ".lock", which its process holds (a lock on Linux, an
  // open handle that shares no deletion on Windows) and removes at the end:
  // a process killed meanwhile leaves both, for RemoveAbandonedReplacements.
  enum Marking { kUnlocked, kLocked };

  // A file without any write bit is refused (EACCES), as Windows refuses
  // a read-only file.
  explicit FileReplacement(const std::string& path, Marking marking = kUnlocked);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // False when the new file could not be made; Reason() says why.
  bool IsOpen() const { return file_ != -1 && error_ == 0; }
  // The whole of `size` bytes, or false with the reason.
  bool Write(const void* data, std::size_t size);
  // Access and modification times of the new file.
  bool SetTimes(const FileTimes& times);
  // Flushes and closes the new file, which others may then rewrite by name.
  bool Close();
  // Close (when still open), then rename over the old file and flush the
  // directory. False when either fails: Replaced() tells whether the new
  // file took the old one's place all the same, unflushed.
  bool Commit();
  bool Replaced() const { return committed_; }

  const std::string& Target() const { return target_; }
  const std::string& NewName() const { return name_; }
  // The system's text for the first failure ("No space left on device").
  const std::string& Reason() const { return reason_; }
  int Error() const { return error_; }

private:
  bool Fail();
  bool Fail(int error);

  // The new file (with `attributes` on Windows); false after Fail.
  bool CreateUnlocked(std::uint32_t attributes);
  // The held lock, then the new file of its name. Where the file system
  // has no locks, the new file alone.
  bool CreateLocked(std::uint32_t attributes);

  std::string target_;
  std::string name_;
  std::string lockName_;
  std::intptr_t lock_ = -1;
  std::string reason_;
  int error_ = 0;
  std::intptr_t file_ = -1;  // a descriptor; a HANDLE on Windows
  bool committed_ = false;
};

// What RemoveAbandonedReplacements did: the names it removed, and the
// first it could not remove (or the directory it could not read) with the
// system's reason.
struct AbandonedFiles {
  std::vector<std::string> removed;
  std::string failure;
};

// Removes the files that locked replacements of `path` (beside the target
// of its links) left when their processes ended before them: each lock no
// live process holds, its new file, and the files that were to replace that
// one. Files of no lock (an unlocked replacement's, another program's) and
// those of a process still running stay.
AbandonedFiles RemoveAbandonedReplacements(const std::string& path);

// The file a path names once its symbolic links are followed; the path
// itself when it is no link. Empty (errno ELOOP) for a loop of links.
std::string FollowLinks(const std::string& path);

enum class CopyResult { kCopied, kSourceNotOpened, kTimesNotKept, kFailed };

// Copies the bytes, access and modification times of the file `from` over
// `to` as one replacement; a failed copy leaves `to` as it was, and so does
// one that would change nothing (`to` holds those bytes and that
// modification time already: kCopied, nothing written). `reason`
// holds the system's text when the result is kFailed.
CopyResult CopyFileReplacing(const std::string& from, const std::string& to, std::string& reason);

// Whether an existing file has no write bit at all.
bool IsReadOnlyFile(const std::string& path);
#include "exportsend.h"
