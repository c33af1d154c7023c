// What a generation did, as the host tells its user: the files each step
// wrote or left as they were, and which core the output is for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "oruhost/Target.h"

// What tells one state of a file from another, as a build sees it: a file
// with a new time is new to it, a rewrite of the same bytes and time is not.
struct FileStamp {
  uintmax_t size;
  std::filesystem::file_time_type time;

  bool operator==(const FileStamp& other) const { return size == other.size && time == other.time; }
};

// Every regular file under a directory, by its path relative to it ('/'
// between the parts); none when the directory is not there.
using FileStamps = std::map<std::string, FileStamp>;
FileStamps StampFiles(const std::string& directory);

// "written REL" or "unchanged REL" for each file now under `directory` that
// lies at or under one of the steps' paths (native, in any form the system
// resolves to the same file), by path.
std::vector<std::string> FileResults(const std::string& directory, const FileStamps& before,
                                     const FileStamps& after, const std::vector<std::string>& stepPaths);

// The notes on the cores: which one the steps' paths lie in, and the cores
// of the target that got nothing.
std::vector<std::string> CoreNotes(const std::string& directory, const std::vector<CoreDescription>& cores,
                                   const std::vector<std::string>& stepPaths);
