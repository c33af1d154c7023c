// Windows paths on a POSIX file system: drive Z: is the root of the file system.
// Windows paths are in the ANSI code page (932), native paths in UTF-8.
#pragma once
#include "exportsbegin.h"

#include <string>

// "Z:\tmp\a.txt" -> "/tmp/a.txt". A path without a drive is relative: its
// backslashes become slashes. Any other drive has no native form (empty).
std::string WinPathToNative(const std::string& winPath);

// "/tmp/a.txt" -> "Z:\tmp\a.txt"; a relative path keeps no drive. A character
// the ANSI code page cannot hold becomes "?".
std::string NativePathToWin(const std::string& nativePath);

// Whether the system, opening the Windows path, reaches the directory itself
// or a name below it. Both are resolved as the layer hands them to the
// system: here by WinPathToNative, where ".." follows links, so a ".." out
// of the directory leads out even when a later name leads back; on Windows
// by GetFullPathName (both separators, drives, trailing dots and spaces,
// device names), names compared without regard to case. A path without a
// native form is not within.
bool WinPathIsWithin(const std::string& winPath, const std::string& winDirectory);
#include "exportsend.h"
