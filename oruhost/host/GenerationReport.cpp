// Comparing the output directory before and after a generation, and with
// another generation.
#include "oruhost/host/GenerationReport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <boost/uuid/detail/sha1.hpp>

#include "oruhost/system/FilePath.h"
#include "oruhost/system/HostSystem.h"

namespace fs = std::filesystem;

namespace {

using Key = fs::path::string_type;

// An empty top (a path the system cannot resolve) holds nothing.
bool IsAtOrUnder(const Key& path, const Key& top) {
  if (top.empty() || path.size() < top.size() || path.compare(0, top.size(), top) != 0) return false;
  // A root ends in its separator.
  return path.size() == top.size() || top.back() == fs::path::preferred_separator ||
         path[top.size()] == fs::path::preferred_separator;
}

std::vector<Key> Keys(const std::vector<std::string>& paths) {
  std::vector<Key> keys;
  for (const std::string& path : paths) keys.push_back(PathKey(path));
  return keys;
}

// The file lies at or under one of the tops.
bool UnderAny(const Key& file, const std::vector<Key>& tops) {
  for (const Key& top : tops) {
    if (IsAtOrUnder(file, top)) return true;
  }
  return false;
}

// One of the paths lies at or under the top.
bool AnyUnder(const std::vector<Key>& paths, const Key& top) {
  for (const Key& path : paths) {
    if (IsAtOrUnder(path, top)) return true;
  }
  return false;
}

// The directory a path lies in.
Key Parent(const Key& path) {
  const size_t separator = path.rfind(fs::path::preferred_separator);
  return separator == Key::npos ? Key() : path.substr(0, separator);
}

bool Digest(const fs::path& path, FileContent& content) {
  std::ifstream in(path, std::ios::binary);
  boost::uuids::detail::sha1 sha1;
  char buffer[65536];
  content.size = 0;
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    sha1.process_bytes(buffer, static_cast<size_t>(in.gcount()));
    content.size += static_cast<uintmax_t>(in.gcount());
  }
  if (in.bad() || !in.eof()) return false;
  unsigned int digest[5];
  sha1.get_digest(digest);
  std::copy(std::begin(digest), std::end(digest), content.digest.begin());
  return true;
}

std::string CoreText(const CoreDescription& core) {
  return "core " + std::to_string(core.id) + " " + core.name + " (" + core.directory + ")";
}

}  // namespace

FileContents ReadFileContents(const std::string& directory) {
  FileContents contents;
  const fs::path top = FilePath(directory);
  std::error_code error;
  for (fs::recursive_directory_iterator it(top, error), end; !error && it != end; it.increment(error)) {
    std::error_code fileError;
    FileContent content = {};
    if (it->is_regular_file(fileError) && Digest(it->path(), content))
      contents[it->path().lexically_relative(top).generic_u8string()] = content;
  }
  return contents;
}

std::vector<std::string> ProducedFiles(const std::string& directory, const FileContents& files,
                                       const std::vector<std::string>& stepPaths) {
  const std::vector<Key> steps = Keys(stepPaths);
  std::vector<std::string> produced;
  for (const auto& file : files) {
    if (UnderAny(PathKey(directory + "/" + file.first), steps)) produced.push_back(file.first);
  }
  return produced;
}

std::vector<std::string> FileResults(const std::string& directory, const FileContents& before,
                                     const FileContents& after, const std::vector<std::string>& stepPaths) {
  std::vector<std::string> results;
  for (const std::string& file : ProducedFiles(directory, after, stepPaths)) {
    const auto earlier = before.find(file);
    const bool unchanged = earlier != before.end() && earlier->second == after.at(file);
    results.push_back((unchanged ? "unchanged " : "written ") + file);
  }
  return results;
}

std::vector<std::string> LeftoverFiles(const std::string& directory, const FileContents& generated,
                                       const FileContents& others, const std::vector<std::string>& stepPaths) {
  const std::vector<std::string> produced = ProducedFiles(directory, generated, stepPaths);
  // The directories written into: of a file step its directory alone, of a
  // directory step everything under it.
  std::vector<Key> fileDirectories, trees;
  for (const Key& step : Keys(stepPaths)) {
    for (const std::string& file : produced) {
      const Key key = PathKey(directory + "/" + file);
      if (key == step)
        fileDirectories.push_back(Parent(step));
      else if (IsAtOrUnder(key, step))
        trees.push_back(step);
    }
  }
  std::vector<std::string> leftovers;
  for (const auto& file : others) {
    const Key key = PathKey(directory + "/" + file.first);
    const bool inWritten = UnderAny(key, trees) || std::find(fileDirectories.begin(), fileDirectories.end(),
                                                             Parent(key)) != fileDirectories.end();
    if (inWritten && std::find(produced.begin(), produced.end(), file.first) == produced.end())
      leftovers.push_back(file.first);
  }
  return leftovers;
}

std::vector<std::string> CoreNotes(const std::string& directory, const std::vector<CoreDescription>& cores,
                                   const std::vector<std::string>& stepPaths) {
  if (cores.empty()) return {"generated for a target without cores, into the output directory itself"};
  const std::vector<Key> steps = Keys(stepPaths);
  std::vector<std::string> notes;
  std::vector<const CoreDescription*> without;
  for (const CoreDescription& core : cores) {
    if (AnyUnder(steps, PathKey(directory + "/" + core.directory)))
      notes.push_back("generated for " + CoreText(core));
    else
      without.push_back(&core);
  }
  if (notes.empty()) return {"generated into the output directory itself, for none of the target's cores"};
  for (const CoreDescription* core : without)
    notes.push_back("nothing generated for " + CoreText(*core) + ": the plug-in generates for the first core only");
  return notes;
}
