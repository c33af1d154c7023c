// Comparing the output directory before and after a generation.
#include "oruhost/GenerationReport.h"

#include "oruhost/FilePath.h"
#include "oruhost/PathKey.h"

namespace fs = std::filesystem;

namespace {

using Key = fs::path::string_type;

// An empty top (a path the system cannot resolve) holds nothing.
bool IsAtOrUnder(const Key& path, const Key& top) {
  // A common prefix is not enough: with the top "/a/out", "/a/out/x.c" lies under it, but
  // "/a/output" does not, as the character after the prefix is no separator.
  if (top.empty() || path.size() < top.size() || path.compare(0, top.size(), top) != 0)
    return false;
  // A root ends in its separator.
  return path.size() == top.size() || top.back() == fs::path::preferred_separator ||
         path[top.size()] == fs::path::preferred_separator;
}

// Paths are compared as text in IsAtOrUnder, so both sides must have gone through PathKey first.
std::vector<Key> Keys(const std::vector<std::string>& paths) {
  std::vector<Key> keys;
  for (const std::string& path : paths)
    keys.push_back(PathKey(path));
  return keys;
}

// The file lies at or under one of the tops.
bool UnderAny(const Key& file, const std::vector<Key>& tops) {
  for (const Key& top : tops) {
    if (IsAtOrUnder(file, top))
      return true;
  }
  return false;
}

// One of the paths lies at or under the top.
bool AnyUnder(const std::vector<Key>& paths, const Key& top) {
  for (const Key& path : paths) {
    if (IsAtOrUnder(path, top))
      return true;
  }
  return false;
}

std::string CoreText(const CoreDescription& core) {
  return "core " + std::to_string(core.id) + " " + core.name + " (" + core.directory + ")";
}

}  // namespace

FileStamps StampFiles(const std::string& directory) {
  FileStamps stamps;
  const fs::path top = FilePath(directory);
  std::error_code error;
  for (fs::recursive_directory_iterator it(top, error), end; !error && it != end; it.increment(error)) {
    // Each file has its own error code, so trouble with one file skips that file and does not end
    // the walk, which stops on the iterator's error.
    std::error_code fileError;
    if (!it->is_regular_file(fileError))
      continue;
    const uintmax_t size = it->file_size(fileError);
    const fs::file_time_type time = it->last_write_time(fileError);
    if (!fileError)
      stamps[it->path().lexically_relative(top).generic_u8string()] = {size, time};
  }
  return stamps;
}

// The loop goes over the files present afterwards, so a file deleted by the generation gets no
// line. Files outside the steps' paths are left out even when they changed.
std::vector<std::string> FileResults(const std::string& directory, const FileStamps& before,
                                     const FileStamps& after, const std::vector<std::string>& stepPaths) {
  const std::vector<Key> steps = Keys(stepPaths);
  std::vector<std::string> results;
  for (const auto& file : after) {
    if (!UnderAny(PathKey(directory + "/" + file.first), steps))
      continue;
    const auto earlier = before.find(file.first);
    // A file that was not there before counts as written. So does one rewritten with the same size
    // but a new time, since both parts of the stamp must match.
    const bool unchanged = earlier != before.end() && earlier->second == file.second;
    results.push_back((unchanged ? "unchanged " : "written ") + file.first);
  }
  return results;
}

// Here the test runs the other way from FileResults: a core counts when some step's path lies
// inside its directory. With the cores core0 and core1 and all steps under core0, the notes are
// one "generated for" core0 and one "nothing generated for" core1.
std::vector<std::string> CoreNotes(const std::string& directory, const std::vector<CoreDescription>& cores,
                                   const std::vector<std::string>& stepPaths) {
  if (cores.empty())
    return {"generated for a target without cores, into the output directory itself"};
  const std::vector<Key> steps = Keys(stepPaths);
  std::vector<std::string> notes;
  // These point into the caller's vector, which outlives the call.
  std::vector<const CoreDescription*> without;
  for (const CoreDescription& core : cores) {
    if (AnyUnder(steps, PathKey(directory + "/" + core.directory)))
      notes.push_back("generated for " + CoreText(core));
    else
      without.push_back(&core);
  }
  // No core's directory holds a step's path, so a single note replaces a "nothing generated" line
  // for each core.
  if (notes.empty())
    return {"generated into the output directory itself, for none of the target's cores"};
  for (const CoreDescription* core : without)
    notes.push_back("nothing generated for " + CoreText(*core) + ": the plug-in generates for the first core only");
  return notes;
}
