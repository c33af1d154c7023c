// What the host asks of the system, in the host's terms: texts and paths in
// UTF-8. Each system answers in one file: HostSystemLinux.cpp and
// HostSystemWindows.cpp.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "windows.h"

class FileReplacement;

// The words of the command line after the program's name: on Linux as the
// C runtime gives them, on Windows the system's UTF-16 command line converted.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// The directory of the program file, where the bundle's files are; "." when
// the system does not say.
std::string ProgramDirectory();

// Standard output and error written byte for byte, before anything is
// written to them: no carriage return is put before a line feed.
void WriteLineFeedsAsTheyAre();

// The path in the form the system's narrow file functions take it (the A
// functions of Windows, the layer's by native path): UTF-8 on Linux, the
// ANSI code page on Windows; HostError when that code page cannot hold it.
std::string SystemPath(const std::string& hostPath);

// A path the system (or the plug-in, in its native form) gives.
std::string HostPath(const std::string& systemPath);

// The text two names of one file share, and by whose prefixes at a separator
// (std::filesystem::path::preferred_separator) the directories above it are
// told: the full path, and on Windows in upper case as its file systems
// compare names. Empty for an empty path or one the system cannot resolve.
std::filesystem::path::string_type PathKey(const std::string& path);

// The system's text for an error code, without the line end; `subject` (as
// given) in place of the text's %1; "system error N" when it has no text.
std::string SystemReason(DWORD error, const std::string& subject);

// The system's text for the replacement's first failure.
std::string ReplacementReason(const FileReplacement& file);

// Why the system's last file call failed (errno, GetLastError), in the C
// library's words: the layer's file read leaves it as its failed call set it.
std::string LastFileError();

// What the file at `path`, which is no regular file, is: "a FIFO", "a pipe",
// "a character device", ...
std::string NotRegularFileKind(const std::string& path);

// A new directory of the host's own under the system's temporary directory,
// removed with everything in it when the object goes.
class PrivateDirectory {
public:
  // HostError when none can be made.
  PrivateDirectory();
  ~PrivateDirectory();
  PrivateDirectory(const PrivateDirectory&) = delete;
  PrivateDirectory& operator=(const PrivateDirectory&) = delete;

  const std::string& Path() const { return path_; }

private:
  std::string path_;
};
