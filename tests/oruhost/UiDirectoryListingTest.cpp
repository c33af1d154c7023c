// The path field's listing: names only, directories first, and why a
// directory cannot be listed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "oruhost/ui/UiDirectoryListing.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(UiDirectoryListing, NamesDirectoriesFirstThenFiles) {
  TempDir dir;
  dir.Write("b.3cf", "<OruProject/>");
  dir.Write("A.xml", "secret");
  dir.Write("z/inner.txt", "");
  std::filesystem::create_directory(dir.Native("c"));
  UiDirectoryListing listing;
  std::string error;
  ASSERT_TRUE(ListDirectory(dir.path + "/z/../", listing, error)) << error;
  EXPECT_EQ(listing.directory, std::filesystem::path(dir.path).lexically_normal().string());
  EXPECT_THAT(listing.names, ElementsAre("c/", "z/", "A.xml", "b.3cf"));
}

TEST(UiDirectoryListing, RefusesWhatItCannotList) {
  TempDir dir;
  const std::string file = dir.Write("p.3cf", "");
  for (const std::string& path : {dir.Native("missing"), file}) {
    UiDirectoryListing listing;
    std::string error;
    EXPECT_FALSE(ListDirectory(path, listing, error)) << path;
    EXPECT_THAT(error, HasSubstr("cannot list '" + path + "'"));
  }
}

TEST(UiDirectoryListing, EmptyIsTheCurrentDirectory) {
  UiDirectoryListing listing;
  std::string error;
  ASSERT_TRUE(ListDirectory("", listing, error)) << error;
  EXPECT_EQ(listing.directory, std::filesystem::current_path().lexically_normal().string());
}

}  // namespace
