// The system's message in its language, taken in UTF-16 and written in UTF-8.
#include "oruhost/system/SystemReason.h"

#include "filereplace.h"
#include "oruhost/system/CodePages.h"

std::string SystemReason(DWORD error, const std::string& subject) {
  WCHAR wide[1024] = {};
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, wide,
                                sizeof wide / sizeof wide[0], nullptr);
  while (length > 0 && (wide[length - 1] == L'\n' || wide[length - 1] == L'\r' || wide[length - 1] == L' '))
    --length;
  std::string text = FromWide(WideText(wide, length), CP_UTF8);
  if (text.empty())
    return "system error " + std::to_string(error);
  const size_t insert = text.find("%1");
  if (insert != std::string::npos)
    text.replace(insert, 2, subject);
  return text;
}

// The replacement's own reason is in the ANSI code page; its error code
// gives the same words in UTF-8.
std::string ReplacementReason(const FileReplacement& file) {
  return SystemReason(static_cast<DWORD>(file.Error()), file.Target());
}
