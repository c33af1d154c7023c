// oruhost sessions against the real plug-in and the bundle beside the
// program. The files a session names lie in the fenced directory, and
// nothing the host or the plug-in writes for it lies outside what it names.
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "FencedSession.h"
#include "FuzzSupport.h"
#include "oruhost/cli/CommandLine.h"
#include "oruhost/host/HostError.h"
#include "oruhost/cli/SessionParser.h"

namespace {

// The path in the fenced directory as the host takes it, made normal.
std::filesystem::path InFencedDir(const std::string& path) {
  std::filesystem::path resolved = (std::filesystem::path(FencedDir()) / path).lexically_normal();
  return resolved.has_filename() ? resolved : resolved.parent_path();
}

bool IsInFencedDir(const std::filesystem::path& path) {
  const std::filesystem::path top(FencedDir());
  return std::mismatch(top.begin(), top.end(), path.begin(), path.end()).first == top.end();
}

// The places the session may write: what it saves (and the style sheet
// beside an export), generates into and draws. False when a file a command
// names, to read or to write, lies outside the fenced directory.
bool NamedPlaces(const std::string& text, std::vector<std::string>& places) {
  static const char* const kReadCommands[] = {"new", "open"};
  static const char* const kWriteCommands[] = {"save", "generate", "picture"};
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::vector<SessionCommand> commands;
    try {
      commands = ParseSessionLine(line, number);
    } catch (const HostError&) {
      return true;  // the session stops there
    }
    for (const SessionCommand& command : commands) {
      if (command.words.size() < 2) continue;
      const std::filesystem::path path = InFencedDir(command.words[1]);
      for (const char* name : kReadCommands)
        if (command.words[0] == name && !IsInFencedDir(path)) return false;
      for (const char* name : kWriteCommands) {
        if (command.words[0] != name) continue;
        if (!IsInFencedDir(path)) return false;
        places.push_back(path.string());
        if (command.words[0] == std::string("save")) places.push_back((path.parent_path() / "Wisp.xsl").string());
      }
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const HostOptions options = DefaultOptions(ProgramDir());
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Not kept in the corpus: a climb over the fence, or a file named elsewhere.
  std::vector<std::string> places;
  if (Climbs(text) > kFenceDepth || !NamedPlaces(text, places)) return -1;
  const SessionResult result = RunFencedSession(options, text);
  FUZZ_CHECK(result.status == kSessionOk || result.status == kSessionError || result.status == kPluginFailure);
  // A session error is never silent.
  if (result.status == kSessionError) FUZZ_CHECK(!result.errors.empty());
  CheckScratchHoldsOnly(places);
  ClearDirectory(FencedDir());
  return 0;
}
