// Scratch files, checks and message boxes of the harnesses.
#include "FuzzSupport.h"

#include <unistd.h>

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
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable string and
    // afterwards holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "wisp-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("wisp-fuzz: scratch directory");
      std::abort();
    }
    path = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, which matters in a
    // destructor.
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

int DefaultButton(HWND, const char*, const char*, UINT type) { return DefaultMessageBoxAnswer(type); }

}  // namespace

const std::string& ScratchDir() {
  // Built by the first call and destroyed at normal exit. An abort skips static destructors, so
  // after a failed check the directory and the last input remain.
  static const Scratch scratch;
  return scratch.path;
}

std::string WriteScratchFile(const std::string& name, const void* data, size_t size) {
  const std::string path = ScratchDir() + "/" + name;
  // Truncating lets each run reuse the same name without keeping bytes of a longer earlier input.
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

std::string ProgramDir() {
  // The link names the running executable, so the result does not depend on the working directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

void FuzzCheckFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, condition);
  std::abort();
}

void SilenceMessageBoxes() { SetMessageBoxHandler(&DefaultButton); }
