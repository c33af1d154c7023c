// The plug-in's Middle-Wisp section of a project file: read, then the file
// rewritten with the section added, which must read back the same values.
#include <algorithm>
#include <iterator>

#include "FuzzSupport.h"
#include "document/MWispConfigs.h"
#include "winpath.h"

namespace {

struct SectionRead {
  bool ok;
  SectionVersions versions;
  bool use;
  int32_t numbers[4];
};

SectionRead ReadBack(const std::string& path) {
  CMWispConfigs configs(nullptr);
  SectionRead read = {};
  read.ok = configs.ReadSection(path.c_str(), read.versions);
  read.use = configs.use;
  read.numbers[0] = configs.maxConnectedDevices;
  read.numbers[1] = configs.maxGattAttributes;
  read.numbers[2] = configs.mtu;
  read.numbers[3] = configs.rpaInterval;
  return read;
}

bool SameValues(const SectionRead& a, const SectionRead& b) {
  return a.versions.fileVersion == b.versions.fileVersion && a.versions.pluginVersion == b.versions.pluginVersion &&
         a.versions.libVersion == b.versions.libVersion && a.use == b.use &&
         std::equal(std::begin(a.numbers), std::end(a.numbers), std::begin(b.numbers));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string native = WriteScratchFile("project.3cf", input);
  const std::string path = NativePathToWin(native);
  const SectionRead first = ReadBack(path);

  // What was read (a failed read changes nothing: the defaults) written as the plug-in saves it.
  CMWispConfigs configs(nullptr);
  configs.use = first.use;
  configs.maxConnectedDevices = first.numbers[0];
  configs.maxGattAttributes = first.numbers[1];
  configs.mtu = first.numbers[2];
  configs.rpaInterval = first.numbers[3];
  const SectionVersions written = {100, 101, 0, 0, 120};
  if (!configs.WriteSection(path.c_str(), written)) {
    FUZZ_CHECK(ReadWholeFile(native) == input);  // the old file stays whole
    return 0;
  }
  // The first section is read back: the input's own, else the one written.
  const SectionRead second = ReadBack(path);
  SectionRead expected = first;
  if (!first.ok) expected.versions = written;
  if (first.ok) FUZZ_CHECK(second.ok);
  if (second.ok) FUZZ_CHECK(SameValues(expected, second));
  return 0;
}
