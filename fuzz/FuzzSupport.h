// What every harness needs: the entry libFuzzer calls, files for the inputs
// (the plug-in reads files), property checks, and quiet message boxes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// A directory of this process's own, removed at exit.
const std::string& ScratchDir();

// Writes the bytes to a file of that name in the scratch directory; its native path.
std::string WriteScratchFile(const std::string& name, const void* data, size_t size);
std::string WriteScratchFile(const std::string& name, const std::string& content);
// The bytes of a file by its native path; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// A directory kFenceDepth names below the scratch directory, made on first
// use: a path from inside it that climbs by at most that many names ("..",
// one name each) stays in the scratch directory, where CheckScratchHoldsOnly
// sees what it wrote.
constexpr size_t kFenceDepth = 8;
const std::string& FencedDir();
// The ".." in the text, each a climb by one name at most.
size_t Climbs(const std::string& text);
// FUZZ_CHECKs that everything in the scratch directory lies at or under one
// of the places (native paths in it), or on the way down to one or to the
// fenced directory.
void CheckScratchHoldsOnly(const std::vector<std::string>& places);
// Removes everything in the directory, but the directory itself.
void ClearDirectory(const std::string& path);

// The directory of the running program (where the build puts the plug-in and the bundle).
std::string ProgramDir();

// A property of the input that does not hold: reported and aborted, so that
// both libFuzzer and the corpus replay count it as a crash.
#define FUZZ_CHECK(condition) ((condition) ? (void)0 : FuzzCheckFailed(#condition, __FILE__, __LINE__))
[[noreturn]] void FuzzCheckFailed(const char* condition, const char* file, int line);

// Answers every message box with its default button, without printing it.
void SilenceMessageBoxes();
