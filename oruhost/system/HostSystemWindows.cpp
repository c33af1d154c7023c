// The host's system parts on Windows: names and texts through UTF-16, the
// A functions' paths in the ANSI code page.
#include "oruhost/system/HostSystem.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <random>
#include <system_error>

#include "filereplace.h"
#include "oruhost/host/HostError.h"
#include "oruhost/system/CodePages.h"
#include "oruhost/system/FilePath.h"

// Split into words by CommandLineToArgvW: the C runtime's argv holds them in
// the ANSI code page, which loses what that code page cannot hold.
std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; words && i < count; ++i) arguments.push_back(FromWide(words[i], CP_UTF8));
  LocalFree(words);
  return arguments;
}

// From the module file name of the process.
std::string ProgramDirectory() {
  std::wstring name(MAX_PATH, L'\0');
  DWORD length;
  while ((length = GetModuleFileNameW(nullptr, &name[0], static_cast<DWORD>(name.size()))) == name.size())
    name.resize(name.size() * 2);
  const std::string program = FromWide(name.substr(0, length), CP_UTF8);
  const size_t slash = program.find_last_of("\\/");
  if (program.empty() || slash == std::string::npos) return ".";
  // A drive's root keeps its backslash: "C:" alone is the drive's working directory.
  return program.substr(0, slash > 0 && program[slash - 1] == ':' ? slash + 1 : slash);
}

// The C runtime's text mode would write a line feed as CR LF: binary mode.
void WriteLineFeedsAsTheyAre() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

std::string SystemPath(const std::string& hostPath) {
  const std::string path = FromWide(ToWide(hostPath, CP_UTF8), CP_ACP);
  // Read back, a character the code page has no form for (or only a look-alike) differs.
  if (HostPath(path) != hostPath)
    throw HostError("'" + hostPath + "' holds a character that the system's ANSI code page (" +
                    std::to_string(GetACP()) + ") cannot hold; the plug-in cannot take it");
  return path;
}

std::string HostPath(const std::string& systemPath) { return FromWide(ToWide(systemPath, CP_ACP), CP_UTF8); }

// The full path by GetFullPathNameW, in upper case.
std::wstring PathKey(const std::string& path) {
  const std::wstring wide = ToWide(path, CP_UTF8);
  if (wide.empty()) return {};
  std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD fullLength =
      full.empty() ? 0 : GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), &full[0], nullptr);
  if (fullLength == 0 || fullLength >= full.size()) return {};
  full.resize(fullLength);
  // A drive's root keeps its backslash: "C:" alone names the drive's working directory.
  while (full.size() > 1 && full.back() == L'\\' && full[full.size() - 2] != L':') full.pop_back();
  CharUpperBuffW(&full[0], static_cast<DWORD>(full.size()));
  return full;
}

// The system's message in its language, taken in UTF-16.
std::string SystemReason(DWORD error, const std::string& subject) {
  WCHAR wide[1024] = {};
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, wide,
                                sizeof wide / sizeof wide[0], nullptr);
  while (length > 0 && (wide[length - 1] == L'\n' || wide[length - 1] == L'\r' || wide[length - 1] == L' ')) --length;
  std::string text = FromWide(WideText(wide, length), CP_UTF8);
  if (text.empty()) return "system error " + std::to_string(error);
  const size_t insert = text.find("%1");
  if (insert != std::string::npos) text.replace(insert, 2, subject);
  return text;
}

// The replacement's own reason is in the ANSI code page; its error code
// gives the same words in UTF-8.
std::string ReplacementReason(const FileReplacement& file) {
  return SystemReason(static_cast<DWORD>(file.Error()), file.Target());
}

std::string LastFileError() {
  return std::system_category().default_error_condition(static_cast<int>(GetLastError())).message();
}

// The kind the system gives an open of it: a pipe, or a character device (NUL, CON).
std::string NotRegularFileKind(const std::string& path) {
  const HANDLE file = CreateFileW(FilePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  const DWORD type = file == INVALID_HANDLE_VALUE ? FILE_TYPE_UNKNOWN : GetFileType(file);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  switch (type) {
    case FILE_TYPE_PIPE: return "a pipe";
    case FILE_TYPE_CHAR: return "a character device";
    default: return "a file of another kind";
  }
}

// A random name in the user's temporary directory.
PrivateDirectory::PrivateDirectory() {
  std::error_code error;
  const std::filesystem::path top = std::filesystem::temp_directory_path(error);
  std::random_device random;
  for (int attempt = 0; !error && attempt < 100; ++attempt) {
    const std::filesystem::path name = top / ("oruhost-" + std::to_string(random()));
    if (std::filesystem::create_directory(name, error)) {
      path_ = name.u8string();
      return;
    }
  }
  throw HostError("cannot make a temporary directory: " + (error ? error.message() : "every name was taken") +
                  "; check TEMP");
}

PrivateDirectory::~PrivateDirectory() {
  std::error_code error;
  std::filesystem::remove_all(FilePath(path_), error);
}
