// Replacing a file as one step on Windows: a new file beside it, flushed and
// moved over it with MoveFileExA.
#include "filereplace.h"

#include <cstdint>

#include "abandonedreplacements.h"
#include "filetimeconversion.h"
#include "replacementnames.h"
#include "replacingcopy.h"

namespace {

const int kNameAttempts = 100;
// What a new file takes over from the file it replaces, as a mode on POSIX.
const DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

HANDLE AsHandle(std::intptr_t file) { return reinterpret_cast<HANDLE>(file); }

// "dir\p.3cf" -> "dir\p.~Ab3xYz.3cf", the unique part from `value`.
std::string UniqueName(const std::string& path, unsigned value) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  const UniqueNameParts parts = UniqueNamePartsOf(path);
  std::string unique;
  for (size_t i = 0; i < kUniqueLength; ++i, value /= sizeof kDigits - 1)
    unique += kDigits[value % (sizeof kDigits - 1)];
  return parts.before + unique + parts.after;
}

unsigned FirstSeed() { return GetCurrentProcessId() * 2654435761u ^ GetTickCount(); }
unsigned NextSeed(unsigned seed) { return seed * 1103515245u + 12345u; }

HANDLE CreateNew(const std::string& name, DWORD attributes) {
  return CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
}

std::string SystemText(DWORD error) {
  char* text = nullptr;
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  // A code the system has no text for still gives a reason, such as "error 12345".
  std::string result = length > 0 ? std::string(text, length) : "error " + std::to_string(error);
  LocalFree(text);
  while (!result.empty() && (result.back() == '\n' || result.back() == '\r' || result.back() == ' ')) result.pop_back();
  return result;
}

}  // namespace

// Windows has no symbolic links the plug-in's files would be reached through.
std::string FollowLinks(const std::string& path) { return path; }

bool IsReadOnlyFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  // A missing file and a directory both count as not read-only.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
         (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

FileReplacement::FileReplacement(const std::string& path, Marking marking) : target_(path) {
  const DWORD attributes = GetFileAttributesA(target_.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    Fail(ERROR_DIRECTORY);
    return;
  }
  if (IsReadOnlyFile(target_)) {
    Fail(ERROR_ACCESS_DENIED);
    return;
  }
  const DWORD kept = attributes == INVALID_FILE_ATTRIBUTES ? 0 : attributes & kKeptAttributes;
  const DWORD created = kept ? kept : FILE_ATTRIBUTE_NORMAL;
  if (marking == kLocked)
    CreateLocked(created);
  else
    CreateUnlocked(created);
}

bool FileReplacement::CreateUnlocked(std::uint32_t attributes) {
  unsigned seed = FirstSeed();
  for (int attempt = 0; attempt < kNameAttempts; ++attempt, seed = NextSeed(seed)) {
    const std::string name = UniqueName(target_, seed);
    const HANDLE file = CreateNew(name, attributes);
    if (file != INVALID_HANDLE_VALUE) {
      file_ = reinterpret_cast<std::intptr_t>(file);
      name_ = name;
      return true;
    }
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  return Fail();
}

// The lock is held from its making: an open handle that shares no deletion,
// which no sweep can open while this process lives.
bool FileReplacement::CreateLocked(std::uint32_t attributes) {
  unsigned seed = FirstSeed();
  for (int attempt = 0; attempt < kNameAttempts; ++attempt, seed = NextSeed(seed)) {
    const std::string name = UniqueName(target_, seed);
    const std::string lockName = name + kLockSuffix;
    const HANDLE lock = CreateFileA(lockName.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (lock == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) continue;
    if (lock == INVALID_HANDLE_VALUE) return Fail();
    const HANDLE file = CreateNew(name, attributes);
    if (file != INVALID_HANDLE_VALUE) {
      file_ = reinterpret_cast<std::intptr_t>(file);
      name_ = name;
      lock_ = reinterpret_cast<std::intptr_t>(lock);
      lockName_ = lockName;
      return true;
    }
    const DWORD error = GetLastError();
    CloseHandle(lock);
    DeleteFileA(lockName.c_str());
    if (error != ERROR_FILE_EXISTS) return Fail(static_cast<int>(error));
  }
  return Fail(ERROR_FILE_EXISTS);
}

FileReplacement::~FileReplacement() {
  if (file_ != -1) CloseHandle(AsHandle(file_));
  if (!committed_ && !name_.empty()) DeleteFileA(name_.c_str());
  if (lock_ != -1) {
    CloseHandle(AsHandle(lock_));
    DeleteFileA(lockName_.c_str());
  }
}

bool FileReplacement::Fail() { return Fail(static_cast<int>(GetLastError())); }

bool FileReplacement::Fail(int error) {
  // Keeps the first failure, since later ones are often just its consequences. The result is false
  // throughout, so callers can return Fail() directly.
  if (error_ == 0) {
    error_ = error;
    reason_ = SystemText(static_cast<DWORD>(error));
  }
  return false;
}

bool FileReplacement::Write(const void* data, std::size_t size) {
  if (file_ == -1 || error_ != 0) return false;
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    // WriteFile takes a 32-bit count, so larger data goes out in pieces of at most 1 GiB; 2.5 GiB
    // takes at least three calls.
    const DWORD chunk = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(AsHandle(file_), bytes, chunk, &written, nullptr)) return Fail();
    bytes += written;
    size -= written;
  }
  return true;
}

bool FileReplacement::SetTimes(const FileTimes& times) {
  if (file_ == -1 || error_ != 0) return false;
  const FILETIME access = FileTimeOfNanoseconds(times.access);
  const FILETIME modification = FileTimeOfNanoseconds(times.modification);
  return SetFileTime(AsHandle(file_), nullptr, &access, &modification) || Fail();
}

bool FileReplacement::Close() {
  // A repeated call, as when Commit follows Close, succeeds if the file was created and nothing
  // has failed since.
  if (file_ == -1) return error_ == 0 && !name_.empty();
  const bool flushed = FlushFileBuffers(AsHandle(file_)) || Fail();
  // Runs even when the flush failed, so the handle is not leaked.
  const bool closed = CloseHandle(AsHandle(file_)) || Fail();
  file_ = -1;
  return flushed && closed && error_ == 0;
}

bool FileReplacement::Commit() {
  // The file must be closed before the move, which its unshared handle would block.
  if (!Close()) return false;
  if (!MoveFileExA(name_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return Fail();
  // From here the destructor must not delete name_; after a failed move it still does, and the
  // target keeps its old content.
  committed_ = true;
  return true;
}

bool ListDirectory(const std::string& prefix, std::vector<std::string>& names, std::string& reason) {
  WIN32_FIND_DATAA found{};
  const HANDLE find = FindFirstFileA((prefix + "*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND) return true;  // not there: it holds nothing
    reason = SystemText(error);
    return false;
  }
  do names.push_back(found.cFileName);
  while (FindNextFileA(find, &found));
  const DWORD error = GetLastError();
  FindClose(find);
  if (error != ERROR_NO_MORE_FILES) reason = SystemText(error);
  return error == ERROR_NO_MORE_FILES;
}

// Opened sharing nothing but deletion: refused while the locking process
// lives, and the lock can be deleted while it is held here.
std::intptr_t TakeAbandonedLock(const std::string& path) {
  const HANDLE lock = CreateFileA(path.c_str(), GENERIC_READ | DELETE, FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  return lock == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<std::intptr_t>(lock);
}

void ReleaseLock(std::intptr_t lock) { CloseHandle(AsHandle(lock)); }

bool RemoveFile(const std::string& path, bool& removed, std::string& reason) {
  removed = DeleteFileA(path.c_str()) != 0;
  const DWORD error = removed ? 0 : GetLastError();
  if (removed || error == ERROR_FILE_NOT_FOUND) return true;
  reason = SystemText(error);
  return false;
}

namespace {

ChunkReader ReaderOf(HANDLE file) {
  return [file](char* buffer, std::size_t size, std::size_t& got, std::string& why) {
    DWORD count = 0;
    if (!ReadFile(file, buffer, static_cast<DWORD>(size), &count, nullptr)) {
      why = SystemText(GetLastError());
      return false;
    }
    got = count;
    return true;
  };
}

// Whether `to` holds the source's bytes and modification time already: a
// copy would change nothing, so none is written.
bool HoldsCopy(HANDLE source, const FILETIME& modification, const std::string& to) {
  const HANDLE held =
      CreateFileA(to.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (held == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{}, heldSize{};
  FILETIME heldModification{};
  const bool same =
      GetFileType(held) == FILE_TYPE_DISK && GetFileSizeEx(source, &size) && GetFileSizeEx(held, &heldSize) &&
      size.QuadPart == heldSize.QuadPart && GetFileTime(held, nullptr, nullptr, &heldModification) &&
      CompareFileTime(&heldModification, &modification) == 0 && SameBytes(ReaderOf(source), ReaderOf(held));
  CloseHandle(held);
  return same;
}

CopyResult CopyOpenFile(HANDLE source, const std::string& to, std::string& reason) {
  // The times before the type: after Wine's GetFileType the access time reads as now.
  FILETIME access{}, modification{};
  const bool timed = GetFileTime(source, nullptr, &access, &modification);
  const DWORD error = GetLastError();
  // A character device's bytes would never end, a pipe's wait for a writer.
  if (GetFileType(source) != FILE_TYPE_DISK) {
    reason = "not a regular file";
    return CopyResult::kFailed;
  }
  if (!timed) {
    reason = SystemText(error);
    return CopyResult::kFailed;
  }
  if (HoldsCopy(source, modification, to)) return CopyResult::kCopied;
  if (SetFilePointer(source, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
    reason = SystemText(GetLastError());
    return CopyResult::kFailed;
  }
  const FileTimes times = {NanosecondsOfFileTime(access), NanosecondsOfFileTime(modification)};
  return CopyReplacing(ReaderOf(source), times, to, reason);
}

}  // namespace

CopyResult CopyFileReplacing(const std::string& from, const std::string& to, std::string& reason) {
  // Sharing only reads keeps other programs from opening the source for writing during the copy.
  const HANDLE source =
      CreateFileA(from.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (source == INVALID_HANDLE_VALUE) return CopyResult::kSourceNotOpened;
  const CopyResult result = CopyOpenFile(source, to, reason);
  CloseHandle(source);
  return result;
}
