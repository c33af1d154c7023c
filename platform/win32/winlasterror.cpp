// The calling thread's last error code, and the system's text for it.
#include "winlasterror.h"

#include <cstring>

#include "winmodule.h"

namespace {
thread_local DWORD lastError = ERROR_SUCCESS;
thread_local std::string lastErrorText;  // for lastError; empty when the layer has none
}  // namespace

DWORD GetLastError() { return lastError; }

void SetLastError(DWORD error) {
  lastError = error;
  lastErrorText.clear();
}

void SetLastErrorWithText(DWORD error, const std::string& text) {
  lastError = error;
  lastErrorText = text;
}

DWORD FormatMessageA(DWORD flags, const void*, DWORD messageId, DWORD, char* buffer, DWORD size, va_list*) {
  const std::string text = messageId == lastError ? lastErrorText : std::string();
  if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || text.empty()) {
    SetLastError(ERROR_MR_MID_NOT_FOUND);
    return 0;
  }
  if (!buffer || size <= text.size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<DWORD>(text.size());
}
