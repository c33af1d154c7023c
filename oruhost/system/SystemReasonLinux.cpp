// The layer's text for the last error: the loader's own words, in UTF-8, naming no insert.
#include "oruhost/system/SystemReason.h"

#include "filereplace.h"

std::string SystemReason(DWORD error, const std::string&) {
  char text[1024] = {};
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                      text, sizeof text, nullptr);
  return length > 0 ? std::string(text, length) : "system error " + std::to_string(error);
}

// The C library's words, which are UTF-8 already.
std::string ReplacementReason(const FileReplacement& file) { return file.Reason(); }
