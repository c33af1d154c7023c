// Runs a piece of a test while a file cannot be replaced, by a failure the
// system really has: on Windows the file is held open without write or
// delete sharing, so it can be neither rewritten nor renamed over; elsewhere
// the piece runs in a child process whose files cannot grow past `limit`
// bytes, so the new file cannot be written whole (as on a full disk).
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>

#include "DocumentFixture.h"
#ifndef _WIN32
#include "FileSizeLimit.h"
#endif

// `body`'s answer; -1 when it did not run to its end. `file` is a Windows path.
inline int RunWithFileNotReplaceable([[maybe_unused]] const std::string& file, [[maybe_unused]] std::size_t limit,
                                     const std::function<int()>& body) {
#ifdef _WIN32
  const HANDLE held =
      CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (held == INVALID_HANDLE_VALUE) return -1;
  const int answer = body();
  CloseHandle(held);
  return answer;
#else
  return RunWithFileSizeLimit(limit, body);
#endif
}

// The system's reason for that failure, in its own language.
inline std::string NotReplaceableText() {
#ifdef _WIN32
  return AccessDeniedText();
#else
  return std::strerror(EFBIG);
#endif
}
