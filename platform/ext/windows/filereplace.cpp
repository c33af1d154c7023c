// Replacing a file as one step on Windows: a new file beside it, flushed and
// moved over it with MoveFileExA.
#include "filereplace.h"

#include <cstdint>

#include "filetimeconversion.h"
#include "replacingcopy.h"

namespace {

const int kNameAttempts = 100;
// What a new file takes over from the file it replaces, as a mode on POSIX.
const DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

HANDLE AsHandle(std::intptr_t file) { return reinterpret_cast<HANDLE>(file); }

// "dir\p.3cf" -> "dir\p.~Ab3xYz.3cf"; a name without an extension gets the
// unique part at its end.
std::string UniqueName(const std::string& path, unsigned value) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  const size_t separator = path.find_last_of("\\/");
  const size_t start = separator == std::string::npos ? 0 : separator + 1;
  const size_t dot = path.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot > start && dot + 1 < path.size();
  const size_t cut = hasExtension ? dot : path.size();
  std::string unique = ".~";
  for (int i = 0; i < 6; ++i, value /= sizeof kDigits - 1) unique += kDigits[value % (sizeof kDigits - 1)];
  return path.substr(0, cut) + unique + path.substr(cut);
}

FILETIME ToFileTime(const timespec& time) {
  return FileTimeOfNanoseconds(static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec);
}

timespec ToTimespec(const FILETIME& time) {
  const std::int64_t nanoseconds = NanosecondsOfFileTime(time);
  timespec result{};
  result.tv_sec = static_cast<time_t>(nanoseconds / 1000000000);
  result.tv_nsec = static_cast<long>(nanoseconds % 1000000000);
  return result;
}

std::string SystemText(DWORD error) {
  char* text = nullptr;
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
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
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
         (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

FileReplacement::FileReplacement(const std::string& path) : target_(path) {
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
  unsigned seed = GetCurrentProcessId() * 2654435761u ^ GetTickCount();
  for (int attempt = 0; attempt < kNameAttempts; ++attempt, seed = seed * 1103515245u + 12345u) {
    const std::string name = UniqueName(target_, seed);
    const HANDLE file = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    kept ? kept : FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      file_ = reinterpret_cast<std::intptr_t>(file);
      name_ = name;
      return;
    }
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  Fail();
}

FileReplacement::~FileReplacement() {
  if (file_ != -1) CloseHandle(AsHandle(file_));
  if (!committed_ && !name_.empty()) DeleteFileA(name_.c_str());
}

bool FileReplacement::Fail() { return Fail(static_cast<int>(GetLastError())); }

bool FileReplacement::Fail(int error) {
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
    const DWORD chunk = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(AsHandle(file_), bytes, chunk, &written, nullptr)) return Fail();
    bytes += written;
    size -= written;
  }
  return true;
}

bool FileReplacement::SetTimes(const timespec (&times)[2]) {
  if (file_ == -1 || error_ != 0) return false;
  const FILETIME access = ToFileTime(times[0]);
  const FILETIME modification = ToFileTime(times[1]);
  return SetFileTime(AsHandle(file_), nullptr, &access, &modification) || Fail();
}

bool FileReplacement::Close() {
  if (file_ == -1) return error_ == 0 && !name_.empty();
  const bool flushed = FlushFileBuffers(AsHandle(file_)) || Fail();
  const bool closed = CloseHandle(AsHandle(file_)) || Fail();
  file_ = -1;
  return flushed && closed && error_ == 0;
}

bool FileReplacement::Commit() {
  if (!Close()) return false;
  if (!MoveFileExA(name_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return Fail();
  committed_ = true;
  return true;
}

namespace {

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
  const ChunkReader read = [source](char* buffer, std::size_t size, std::size_t& got, std::string& why) {
    DWORD count = 0;
    if (!ReadFile(source, buffer, static_cast<DWORD>(size), &count, nullptr)) {
      why = SystemText(GetLastError());
      return false;
    }
    got = count;
    return true;
  };
  const timespec times[2] = {ToTimespec(access), ToTimespec(modification)};
  return CopyReplacing(read, times, to, reason);
}

}  // namespace

CopyResult CopyFileReplacing(const std::string& from, const std::string& to, std::string& reason) {
  const HANDLE source =
      CreateFileA(from.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (source == INVALID_HANDLE_VALUE) return CopyResult::kSourceNotOpened;
  const CopyResult result = CopyOpenFile(source, to, reason);
  CloseHandle(source);
  return result;
}
