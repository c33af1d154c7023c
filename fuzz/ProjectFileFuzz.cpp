// The host's part of a project file: read, saved over itself, and read back
// the same, with everything else of the file it does not model.
#include <sstream>

#include "FuzzSupport.h"
#include "oruhost/host/HostError.h"
#include "oruhost/host/ProjectFile.h"

namespace {

// Everything the host keeps of a project, one line per item.
std::string Describe(const HostState& state) {
  std::ostringstream out;
  out << "cpu " << state.target.cpuId << " fpu " << static_cast<int>(state.target.fpu) << "\n";
  for (const CoreDescription& core : state.target.cores)
    out << "core " << core.id << " [" << core.name << "] [" << core.directory << "]\n";
  for (const auto& object : state.kernel.All()) {
    out << "kobj " << object->Kind() << " " << object->Core() << " [" << object->Id() << "]";
    for (const auto& field : object->Fields()) out << " " << field.first << "=[" << field.second << "]";
    out << "\n";
  }
  return out.str();
}

// Saved as the host saves it; the host's state as read back.
HostState SaveAndReadBack(HostState& state, const std::string& path) {
  FUZZ_CHECK(WriteProjectPart(state, path)->Commit());
  return ReadProjectFile(path, Target());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteScratchFile("project.3cf", data, size);
  HostState state;
  try {
    state = ReadProjectFile(path, Target());
  } catch (const HostError&) {
    return 0;
  }
  HostState again = SaveAndReadBack(state, path);
  FUZZ_CHECK(Describe(again) == Describe(state));
  // Saving what was read back writes the same file again.
  const std::string saved = ReadWholeFile(path);
  SaveAndReadBack(again, path);
  FUZZ_CHECK(ReadWholeFile(path) == saved);
  return 0;
}
