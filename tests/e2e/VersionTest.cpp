// One version for the product: the build's, the one oruhost --version shows
// for itself and reads from the plug-in's version resource, the resource's
// numbers, and the changelog's newest entry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "winpath.h"
#include "windows.h"

namespace {

// The version of the changelog's first "## VERSION" heading.
std::string NewestChangelogVersion(const std::string& changelog) {
  std::smatch heading;
  const std::regex newest("(^|\n)## \\[?([0-9]+\\.[0-9]+\\.[0-9]+)");
  return std::regex_search(changelog, heading, newest) ? heading[2].str() : std::string();
}

TEST(VersionTest, ChangelogTheHostAndThePluginAgreeWithTheBuild) {
  const std::string version = PROJECT_VERSION;
  EXPECT_EQ(NewestChangelogVersion(ReadAll(std::string(SOURCE_DIR) + "/CHANGELOG.md")), version);

  TempDir dir;
  const std::string plugin = std::string(BIN_DIR) + "/Wisp.dll";
  const CliRun shown = RunOruhost(dir, {"--plugin", plugin, "--version"});
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.out,
            "oruhost " + version + "\nplug-in " + plugin + ": Wisp BLE Configuration Plug-in " + version + "\n");

  const std::string file = NativePathToWin(plugin);
  std::vector<BYTE> block(GetFileVersionInfoSizeA(file.c_str(), nullptr));
  ASSERT_FALSE(block.empty());
  ASSERT_TRUE(GetFileVersionInfoA(file.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
  // The fixed part: its signature, then the structure's version, the file's
  // and the product's numbers, two 32-bit words each.
  const BYTE signature[] = {0xBD, 0x04, 0xEF, 0xFE};
  const auto fixed = std::search(block.begin(), block.end(), std::begin(signature), std::end(signature));
  ASSERT_GE(std::distance(fixed, block.end()), 24);
  const auto Word = [&](int index) {
    uint32_t word = 0;
    std::memcpy(&word, &*(fixed + 4 * index), sizeof word);
    return word;
  };
  const auto Numbers = [](uint32_t high, uint32_t low) {
    return std::to_string(high >> 16) + "." + std::to_string(high & 0xFFFF) + "." + std::to_string(low >> 16) + "." +
           std::to_string(low & 0xFFFF);
  };
  EXPECT_EQ(Numbers(Word(2), Word(3)), version + ".0");
  EXPECT_EQ(Numbers(Word(4), Word(5)), version + ".0");
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\041104b0\\ProductVersion", &value, &length));
  EXPECT_STREQ(static_cast<const char*>(value), version.c_str());
}

}  // namespace
