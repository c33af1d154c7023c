// The system's text for an error code, as the host's lines show it.
#pragma once

#include <string>

#include <windows.h>

// In UTF-8, without the line end; `subject` (as given) in place of the
// text's %1; "system error N" when the system has no text.
std::string SystemReason(DWORD error, const std::string& subject);

class FileReplacement;

// Why the replacement failed, in UTF-8: the system's text for its first
// failure.
std::string ReplacementReason(const FileReplacement& file);
