// Text formatting of the host's output lines.
#include "oruhost/host/TextFormat.h"

#include <cstring>

#include "oruhost/system/CodePages.h"

std::string ShowPluginText(const std::string& text, bool raw) {
  if (raw || text.empty()) return text;
  const std::string utf8 = FromWide(ToWide(text, kPluginCodePage), CP_UTF8);
  return utf8.empty() ? text : utf8;
}

static const char* ControlEscape(char c) {
  switch (c) {
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    default: return nullptr;
  }
}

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
  if (value.empty()) return false;
  for (unsigned char c : value) {
    if (c <= ' ' || c == '"' || c == 0x7F) return false;
  }
  return true;
}

std::string QuoteValue(const std::string& value) { return IsOneWord(value) ? value : QuoteText(value); }

std::string QuoteText(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    if (const char* escape = ControlEscape(c))
      quoted += escape;
    else
      quoted += c;
  }
  return quoted + "\"";
}

std::string NameList(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return text;
}

bool PluginTextFromUtf8(const std::string& utf8, std::string& text) {
  text.clear();
  if (utf8.empty()) return true;
  // Bad UTF-8 became U+FFFD, which 932 has no form for either.
  bool lost = false;
  text = FromWide(ToWide(utf8, CP_UTF8), kPluginCodePage, &lost);
  return !text.empty() && !lost;
}

std::string BoundedText(const char* text, size_t size) {
  if (!text) return std::string();
  return std::string(text, strnlen(text, size));
}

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
