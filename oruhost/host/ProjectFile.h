// The host's own file of a project (.3cf): root OruProject with the host's
// sections Target and KernelObjects; the plug-in keeps its own section in
// the same file, and whatever else the file holds is kept.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "filereplace.h"
#include "oruhost/host/HostState.h"

// The most the host reads of a project file. A real project holds hundreds
// of kernel objects; 10^5 take 45 MB, read in 0.55 GB by the 32-bit build,
// so a file at the limit still fits a 32-bit process with room to spare.
const std::size_t kMaxProjectBytes = std::size_t{64} << 20;

// Names in the project file's tree.
inline constexpr char kProjectRoot[] = "OruProject";
inline constexpr char kPluginSection[] = "Middle-Wisp";
inline constexpr char kXmlComment[] = "<xmlcomment>";
inline constexpr char kXmlAttributes[] = "<xmlattr>";

// The host's part of the project file at the native path. A file without a
// Target keeps `target`; one without KernelObjects has none. Throws
// HostError for a file the host cannot read.
HostState ReadProjectFile(const std::string& path, const Target& target);

// Writes the host's part of the project to a new file beside `path` (the
// target of a link), locked while it lives (FileReplacement::kLocked),
// closed and ready to be committed over it: the host's
// sections from `state`, updated in its document, everything else of the
// document where it was, and no plug-in section. Throws HostError for a
// read-only file or one that cannot be written.
std::unique_ptr<FileReplacement> WriteProjectPart(HostState& state, const std::string& path);
