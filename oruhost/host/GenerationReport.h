// What a generation did, as the host tells its user: the files each step
// wrote or left as they were, the files it no longer makes, and which core
// the output is for.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "oruhost/host/Target.h"

// A file's bytes, as far as telling them apart goes: their count and digest.
struct FileContent {
  uintmax_t size;
  std::array<uint32_t, 5> digest;  // SHA-1

  bool operator==(const FileContent& other) const { return size == other.size && digest == other.digest; }
  bool operator!=(const FileContent& other) const { return !(*this == other); }
};

// Every regular file under a directory, by its path relative to it ('/'
// between the parts); none when the directory is not there.
using FileContents = std::map<std::string, FileContent>;
FileContents ReadFileContents(const std::string& directory);

// The files under `directory` that the steps made: those at or under one of
// the steps' paths (native, in any form the system resolves to the same
// file).
std::vector<std::string> ProducedFiles(const std::string& directory, const FileContents& files,
                                       const std::vector<std::string>& stepPaths);

// "written REL" for each produced file whose bytes are new (it was not
// there, or held other bytes), "unchanged REL" for one with the bytes it
// had, by path.
std::vector<std::string> FileResults(const std::string& directory, const FileContents& before,
                                     const FileContents& after, const std::vector<std::string>& stepPaths);

// The files of `others` (relative to `directory` as well) that lie in a
// directory the generation writes into, yet are none of the files it
// produced (`generated` holds them): in the directory of a step that made
// one file, or under a step that made a directory.
std::vector<std::string> LeftoverFiles(const std::string& directory, const FileContents& generated,
                                       const FileContents& others, const std::vector<std::string>& stepPaths);

// The notes on the cores: which one the steps' paths lie in, and the cores
// of the target that got nothing.
std::vector<std::string> CoreNotes(const std::string& directory, const std::vector<CoreDescription>& cores,
                                   const std::vector<std::string>& stepPaths);
