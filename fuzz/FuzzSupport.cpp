// Scratch files, checks and message boxes of the harnesses.
#include "FuzzSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "messageboxhandler.h"
#include "windows.h"

namespace {

// Made on first use, removed with everything in it at exit.
struct Scratch {
  Scratch() {
    // mkdtemp writes the final name over the X characters in place, so this string must be
    // modifiable.
    std::string pattern = (std::filesystem::temp_directory_path() / "wisp-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("wisp-fuzz: scratch directory");
      std::abort();
    }
    path = pattern;
  }
  ~Scratch() {
    // The error_code form reports a failed removal without throwing, which would end the program
    // from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

int DefaultButton(HWND, const char*, const char*, UINT type) { return DefaultMessageBoxAnswer(type); }

}  // namespace

const std::string& ScratchDir() {
  static const Scratch scratch;
  return scratch.path;
}

std::string WriteScratchFile(const std::string& name, const void* data, size_t size) {
  // A name may contain a subdirectory, but it must exist already: opening the stream creates only
  // the file.
  const std::string path = ScratchDir() + "/" + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) {
    std::fprintf(stderr, "wisp-fuzz: cannot write %s\n", path.c_str());
    std::abort();
  }
  return path;
}

std::string WriteScratchFile(const std::string& name, const std::string& content) {
  return WriteScratchFile(name, content.data(), content.size());
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::string& FencedDir() {
  // The path ends in /f1/f2 and so on down to /f8, so eight climbs from the innermost directory
  // arrive exactly at the scratch directory.
  static const std::string fenced = [] {
    std::string path = ScratchDir();
    for (size_t level = 1; level <= kFenceDepth; ++level) path += "/f" + std::to_string(level);
    std::filesystem::create_directories(path);
    return path;
  }();
  return fenced;
}

size_t Climbs(const std::string& text) {
  size_t climbs = 0;
  // The search resumes two characters on, so no dot counts twice: three dots in a row give 1, four
  // give 2. Dots inside a name count as well, which can only overestimate the climbs.
  for (size_t at = text.find(".."); at != std::string::npos; at = text.find("..", at + 2)) ++climbs;
  return climbs;
}

namespace {

// Where the path lies: on the way down to the place (or the place itself),
// at or under it, or elsewhere.
struct Whereabouts {
  bool onTheWay;
  bool inside;
};

// Compares whole path components, not characters. For the place /s/out, /s is on the way, /s/out/a
// is inside, /s/out itself is both, and /s/out2 is neither.
Whereabouts Locate(const std::filesystem::path& path, const std::filesystem::path& place) {
  const auto mismatch = std::mismatch(path.begin(), path.end(), place.begin(), place.end());
  return {mismatch.first == path.end(), mismatch.second == place.end()};
}

}  // namespace

void CheckScratchHoldsOnly(const std::vector<std::string>& places) {
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(ScratchDir(), error), end; !error && it != end;
       it.increment(error)) {
    // Only the way down to the fenced directory is allowed by itself; what lies under it must
    // belong to one of the places.
    bool allowed = Locate(it->path(), FencedDir()).onTheWay;
    for (const std::string& place : places) {
      const Whereabouts where = Locate(it->path(), place);
      allowed = allowed || where.onTheWay || where.inside;
      // Everything below an allowed place is allowed too, so the walk need not descend into it.
      if (where.inside) it.disable_recursion_pending();
    }
    if (!allowed) std::fprintf(stderr, "written outside its place: %s\n", it->path().c_str());
    FUZZ_CHECK(allowed);
  }
  // An error also ends the loop, and must not pass for a completed walk.
  FUZZ_CHECK(!error);
}

void ClearDirectory(const std::string& path) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(path, ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

// Taken from the running executable, so it does not depend on the current directory, which
// RunFencedSession changes.
std::string ProgramDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

void FuzzCheckFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, condition);
  std::abort();
}

void SilenceMessageBoxes() { SetMessageBoxHandler(&DefaultButton); }
