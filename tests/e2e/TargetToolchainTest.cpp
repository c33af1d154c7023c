// The generated sources on the real target: for each core and compiler the
// sample is generated for, the generated C compiles with the core's flags and
// links into a minimal image against the library the generation copied, and
// the cross linker refuses the library of the other float ABI.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "wisp_version.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A float ABI, the bundle's library for it and the text its version string ends with.
struct Abi {
  bool hard;
  const char* library;
  const char* text;
};
const Abi kHard{true, "libwisp_fl.a", "hard-float"};
const Abi kSoft{false, "libwisp_nl.a", "soft-float"};
const Abi& Other(const Abi& abi) { return abi.hard ? kSoft : kHard; }

// A core as the cross compiler builds for it, and the attributes of an image
// for it with the FPU: a library of a later architecture or another FPU
// would raise them, which the linker allows.
struct Core {
  const char* name;
  const char* cpu;
  const char* fpu;
  const char* arch;
  const char* fpArch;
};
const Core kCores[] = {
    {"CM33", "cortex-m33", "fpv5-sp-d16", "v8-M.mainline", "FPv5/FP-D16 for ARMv8"},
    {"CM4", "cortex-m4", "fpv4-sp-d16", "v7E-M", "VFPv4-D16"},
};

std::vector<std::string> CoreFlags(const Core& core, const Abi& abi) {
  if (abi.hard)
    return {std::string("-mcpu=") + core.cpu, "-mthumb", "-mfloat-abi=hard", std::string("-mfpu=") + core.fpu};
  return {std::string("-mcpu=") + core.cpu + "+nofp", "-mthumb", "-mfloat-abi=soft"};
}

// A generation of the sample: the compiler, the host's FPU answer, and the
// libraries the definition then copies.
struct Generation {
  const char* compiler;
  const char* fpu;
  std::vector<Abi> libraries;
};
const Generation kGenerations[] = {
    {"e2studio", "1", {kHard}},
    {"e2studio", "0", {kSoft}},
    {"gcc", "1", {kHard, kSoft}},
};

std::string CaseName(const Core& core, const Generation& generation) {
  return std::string(core.name) + "-" + generation.compiler + "-fpu" + generation.fpu;
}

// The attributes readelf -A shows, by tag.
std::map<std::string, std::string> Attributes(const CliRun& readelf) {
  std::map<std::string, std::string> tags;
  std::istringstream lines(readelf.out);
  for (std::string line; std::getline(lines, line);) {
    const size_t start = line.find("Tag_");
    const size_t colon = line.find(": ", start);
    if (start != std::string::npos && colon != std::string::npos)
      tags[line.substr(start, colon - start)] = line.substr(colon + 2);
  }
  return tags;
}

std::set<std::string> LibrariesIn(const std::string& directory) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    if (entry.path().extension() == ".a") names.insert(entry.path().filename().string());
  }
  return names;
}

// The sample generated once for each core (as its only core, with the
// sample's settings) and each generation.
class TargetToolchainTest : public testing::Test {
protected:
  static void SetUpTestSuite() {
    dir = new TempDir;
    for (const Core& core : kCores) {
      for (const Generation& generation : kGenerations) {
        const std::string out = dir->Native(CaseName(core, generation));
        const std::string session = "open " + std::string(BIN_DIR) + "/samples/ble_demo.3cf; cpu cores 0:" + core.name +
                                    ":core0; cpu fpu " + generation.fpu + "; reload; generate " + out + " " +
                                    generation.compiler;
        runs[CaseName(core, generation)] = RunOruhost(*dir, {"-c", session});
      }
    }
  }
  static void TearDownTestSuite() {
    runs.clear();
    delete dir;
  }

  static std::string Sources(const Core& core, const Generation& generation) {
    return dir->Native(CaseName(core, generation) + "/core0");
  }

  // The generated C and the application built for core with abi's flags,
  // linked against library into image.
  static CliRun Link(const Core& core, const Abi& abi, const std::string& sources, const std::string& library,
                     const std::string& image) {
    std::vector<std::string> args = CoreFlags(core, abi);
    args.insert(args.end(), {"-O2", "-Wall", "-Wextra", "-Werror", "-DWISP_HAVE_CONFIG_H", "-I" + sources,
                             "-I" + sources + "/include", sources + "/wisp_config.c", sources + "/wisp_core.c",
                             TARGET_IMAGE, library, "--specs=nosys.specs", "-o", image});
    return RunCommand(*dir, ShellQuoted(ARM_GCC), args, "", "C");
  }

  static TempDir* dir;
  static std::map<std::string, CliRun> runs;
};

TempDir* TargetToolchainTest::dir = nullptr;
std::map<std::string, CliRun> TargetToolchainTest::runs;

TEST_F(TargetToolchainTest, EachCoreLinksTheLibrariesItsGenerationCopied) {
  for (const Core& core : kCores) {
    for (const Generation& generation : kGenerations) {
      SCOPED_TRACE(CaseName(core, generation));
      const CliRun& run = runs.at(CaseName(core, generation));
      ASSERT_EQ(run.status, 0) << run.out << run.err;
      EXPECT_THAT(run.out, HasSubstr("note generated for core 0 " + std::string(core.name) + " (core0)\n"));
      const std::string sources = Sources(core, generation);
      std::set<std::string> expected;
      for (const Abi& abi : generation.libraries) expected.insert(abi.library);
      EXPECT_EQ(LibrariesIn(sources), expected);
      for (const Abi& abi : generation.libraries) {
        SCOPED_TRACE(abi.library);
        const std::string image = sources + "/" + abi.text + ".elf";
        const CliRun linked = Link(core, abi, sources, sources + "/" + abi.library, image);
        ASSERT_EQ(linked.status, 0) << linked.err;
        EXPECT_EQ(linked.err, "");
        std::map<std::string, std::string> tags =
            Attributes(RunCommand(*dir, ShellQuoted(ARM_READELF), {"-A", image}, "", "C"));
        EXPECT_EQ(tags["Tag_CPU_arch"], core.arch);
        EXPECT_EQ(tags["Tag_FP_arch"], abi.hard ? core.fpArch : "");
        EXPECT_EQ(tags["Tag_ABI_VFP_args"], abi.hard ? "VFP registers" : "");
        EXPECT_THAT(ReadAll(image), HasSubstr(std::string(WISP_VERSION_STRING) + " " + abi.text));
      }
    }
  }
}

// Built with the other float ABI, the application does not link: a wrong
// library is not left to fail on the target.
TEST_F(TargetToolchainTest, TheLinkerRefusesTheLibraryOfTheOtherFloatAbi) {
  for (const Core& core : kCores) {
    for (const Generation& generation : kGenerations) {
      SCOPED_TRACE(CaseName(core, generation));
      const std::string sources = Sources(core, generation);
      for (const Abi& abi : generation.libraries) {
        SCOPED_TRACE(abi.library);
        const std::string library = sources + "/" + abi.library;
        const std::string image = sources + "/wrong.elf";
        const CliRun linked = Link(core, Other(abi), sources, library, image);
        EXPECT_NE(linked.status, 0);
        const std::string member = library + "(wisp.o)";
        EXPECT_THAT(linked.err, HasSubstr(abi.hard ? member + " uses VFP register arguments, " + image + " does not"
                                                   : image + " uses VFP register arguments, " + member + " does not"));
        EXPECT_FALSE(fs::exists(image));
      }
    }
  }
}

}  // namespace
