// Text formatting of the host's output lines.
#include "oruhost/TextFormat.h"

#include <cstring>
#include <vector>

// Converts plug-in text between code page 932 and UTF-8 by way of UTF-16, and makes values and
// message box codes fit for one-line output. Each conversion asks for the length first, then fills
// a buffer of that size and checks that the same length came back. For display, a failed
// conversion gives the original bytes; in the other direction PluginTextFromUtf8 answers false, so
// altered text does not reach the plug-in. QuoteValue and QuoteText share ControlEscape with
// EscapeControls, so control characters look alike in all of them.
std::string ShowPluginText(const std::string& text, bool raw) {
  if (raw || text.empty())
    return text;
  const int length = static_cast<int>(text.size());
  const int wideLength = MultiByteToWideChar(kPluginCodePage, 0, text.data(), length, nullptr, 0);
  if (wideLength <= 0)
    return text;
  std::vector<WCHAR> wide(static_cast<size_t>(wideLength));
  if (MultiByteToWideChar(kPluginCodePage, 0, text.data(), length, wide.data(), wideLength) != wideLength)
    return text;
  const int utf8Length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  if (utf8Length <= 0)
    return text;
  std::string utf8(static_cast<size_t>(utf8Length), '\0');
  if (WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, &utf8[0], utf8Length, nullptr, nullptr) != utf8Length)
    return text;
  return utf8;
}

// Null means that the character is shown as it is.
static const char* ControlEscape(char c) {
  switch (c) {
  case '\t': return "\\t";
  case '\n': return "\\n";
  case '\r': return "\\r";
  default: return nullptr;
  }
}

// Backslashes stay single here, unlike in QuoteText, so the result is for reading and cannot be
// turned back without doubt.
std::string EscapeControls(const std::string& text) {
  std::string shown;
  shown.reserve(text.size());
  for (char c : text) {
    if (const char* escape = ControlEscape(c))
      shown += escape;
    else
      shown += c;
  }
  return shown;
}

static bool IsOneWord(const std::string& value) {
  if (value.empty())
    return false;
  // Unsigned, so that bytes from 0x80 up, as in UTF-8 letters, do not compare as negative and
  // count as blanks.
  for (unsigned char c : value) {
    if (c <= ' ' || c == '"' || c == 0x7F)
      return false;
  }
  return true;
}

// For example, abc stays bare, while a b and the empty value get quotes.
std::string QuoteValue(const std::string& value) { return IsOneWord(value) ? value : QuoteText(value); }

std::string QuoteText(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    // The quote and the backslash get a backslash in front, so a"b becomes "a\"b".
    if (c == '"' || c == '\\')
      quoted += '\\';
    if (const char* escape = ControlEscape(c))
      quoted += escape;
    else
      quoted += c;
  }
  return quoted + "\"";
}

bool PluginTextFromUtf8(const std::string& utf8, std::string& text) {
  text.clear();
  // Handled apart because MultiByteToWideChar fails on a length of zero, while empty text is
  // valid.
  if (utf8.empty())
    return true;
  const int length = static_cast<int>(utf8.size());
  const int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  if (wideLength <= 0)
    return false;
  std::vector<WCHAR> wide(static_cast<size_t>(wideLength));
  if (MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), wideLength) != wideLength)
    return false;
  // Bad UTF-8 became U+FFFD, which 932 has no form for either.
  BOOL usedDefault = FALSE;
  // The measuring call also tells whether a character had to be replaced, so such text is refused
  // before anything is stored.
  const int textLength =
      WideCharToMultiByte(kPluginCodePage, 0, wide.data(), wideLength, nullptr, 0, nullptr, &usedDefault);
  if (textLength <= 0 || usedDefault)
    return false;
  text.assign(static_cast<size_t>(textLength), '\0');
  return WideCharToMultiByte(kPluginCodePage, 0, wide.data(), wideLength, &text[0], textLength, nullptr, nullptr) ==
         textLength;
}

// Takes at most size bytes, so the buffer need not end in a null; a null pointer gives an empty
// string.
std::string BoundedText(const char* text, size_t size) {
  if (!text)
    return std::string();
  return std::string(text, strnlen(text, size));
}

// The mask isolates the icon bits: MB_YESNO | MB_ICONQUESTION gives "question" here and "yesno"
// from BoxButtonsName.
const char* BoxIconName(UINT type) {
  switch (type & MB_ICONMASK) {
  case MB_ICONHAND: return "error";
  case MB_ICONEXCLAMATION: return "warning";
  case MB_ICONQUESTION: return "question";
  case MB_ICONASTERISK: return "info";
  default: return "none";
  }
}

const char* BoxButtonsName(UINT type) {
  switch (type & MB_TYPEMASK) {
  case MB_OK: return "ok";
  case MB_OKCANCEL: return "okcancel";
  case MB_ABORTRETRYIGNORE: return "abortretryignore";
  case MB_YESNOCANCEL: return "yesnocancel";
  case MB_YESNO: return "yesno";
  case MB_RETRYCANCEL: return "retrycancel";
  default: return "unknown";
  }
}

const char* BoxAnswerName(int answer) {
  switch (answer) {
  case IDOK: return "ok";
  case IDCANCEL: return "cancel";
  case IDABORT: return "abort";
  case IDRETRY: return "retry";
  case IDIGNORE: return "ignore";
  case IDYES: return "yes";
  case IDNO: return "no";
  default: return "none";
  }
}
