// Copying one file byte for byte, with its times.
#pragma once

#include <string>

// Copies `source` to `destination` (Windows paths) and gives the copy the
// source's access and modification times. Unless `always`, a destination
// not older than the source is left as it is (true). The copy is written
// beside the destination and renamed over it, so a failed copy leaves the
// old destination (or none). On failure `error` holds the source path
// (missing or unreadable source) or the system's reason ("No space left on
// device"); it stays unchanged when only the times could not be copied.
bool CopyFileStamped(const std::string& source, const std::string& destination, std::string& error, bool always);
