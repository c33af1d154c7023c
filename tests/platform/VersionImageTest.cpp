// The layer's reading of version information from the ELF image that
// carries a module's resources: a damaged image has none.
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ReadAll.h"
#include "TempDir.h"
#include "windows.h"
#include "winpath.h"

namespace {

// Copies of the test library, damaged in one place each.
class DamagedLibrary_layer : public testing::Test {
protected:
  // Finds the places to damage by searching for the version key instead of using fixed offsets, so
  // a rebuilt library may lay out its sections differently. A failed assertion here keeps the test
  // body from running.
  void SetUp() override {
    original = ReadAll(TEST_LIBRARY);
    ASSERT_GT(original.size(), sizeof(Elf64_Ehdr));
    ASSERT_TRUE(original[EI_CLASS] == ELFCLASS32 || original[EI_CLASS] == ELFCLASS64);
    // The key is UTF-16 in little-endian order, 15 letters in 30 bytes. Taking 1 from sizeof drops
    // only the literal's own terminator, and the explicit length is needed because the text is
    // full of zero bytes.
    const char key[] = "V\0S\0_\0V\0E\0R\0S\0I\0O\0N\0_\0I\0N\0F\0O\0";
    size_t found = original.find(std::string(key, sizeof key - 1));
    ASSERT_NE(std::string::npos, found);
    // Three 16-bit fields, the first of them the node's length, stand before the key: 3 * 2 = 6
    // bytes.
    versionNode = found - 6;
    entryHeader = versionNode - 0x20;  // the .res entry: sizes, ordinal type and name, fields
  }

  // Callers name T because it sets how many bytes are overwritten: a plain integer literal would
  // write four bytes where a 16-bit field has two. The offset plus that width must lie within the
  // string.
  template <class T>
  static void Put(std::string* bytes, size_t offset, T value) {
    std::memcpy(&(*bytes)[offset], &value, sizeof value);
  }

  // Writes a field of the ELF header, of either class, with a value of the field's width.
  template <class Field32, class Field64>
  static void PutHeaderField(std::string* bytes, Field32 Elf32_Ehdr::*field32, Field64 Elf64_Ehdr::*field64,
                             uint64_t value) {
    // The two classes place and size their fields differently, so the header is copied out,
    // changed and copied back as the matching struct. The value is cut to the field: ~0xFFFF
    // becomes 0xFFFF0000 in a 32-bit e_shoff.
    if ((*bytes)[EI_CLASS] == ELFCLASS32) {
      Elf32_Ehdr header;
      std::memcpy(&header, bytes->data(), sizeof header);
      header.*field32 = static_cast<Field32>(value);
      std::memcpy(&(*bytes)[0], &header, sizeof header);
    } else {
      Elf64_Ehdr header;
      std::memcpy(&header, bytes->data(), sizeof header);
      header.*field64 = static_cast<Field64>(value);
      std::memcpy(&(*bytes)[0], &header, sizeof header);
    }
  }

  // Each call overwrites the same file, so damaged.dll in dir holds the bytes of the latest call.
  DWORD VersionSizeOf(const std::string& bytes) {
    std::string path = dir.Write("damaged.dll", bytes);
    return GetFileVersionInfoSizeA(NativePathToWin(path).c_str(), nullptr);
  }

  TempDir dir;
  std::string original;
  size_t versionNode = 0;
  size_t entryHeader = 0;
};

TEST_F(DamagedLibrary_layer, HasNoVersionInformation) {
  struct Damage {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so the offsets found in SetUp
    // are passed as arguments.
    void (*apply)(std::string* bytes, size_t versionNode, size_t entryHeader);
  };
  // The cut to 40 bytes is shorter than either ELF header, 52 or 64 bytes. The resource entry
  // begins with its data size, followed at offset 4 by its header size; the version node begins
  // with its 16-bit length.
  const Damage damages[] = {
      {"cut inside the ELF header", [](std::string* b, size_t, size_t) { b->resize(40); }},
      {"cut before the section table", [](std::string* b, size_t, size_t) { b->resize(b->size() / 2); }},
      {"section table past the end",
       [](std::string* b, size_t, size_t) {
         PutHeaderField(b, &Elf32_Ehdr::e_shoff, &Elf64_Ehdr::e_shoff, ~0xFFFFull);
       }},
      {"section entries too small",
       [](std::string* b, size_t, size_t) {
         PutHeaderField(b, &Elf32_Ehdr::e_shentsize, &Elf64_Ehdr::e_shentsize, 8);
       }},
      {"names index out of the table",
       [](std::string* b, size_t, size_t) {
         PutHeaderField(b, &Elf32_Ehdr::e_shstrndx, &Elf64_Ehdr::e_shstrndx, 0xFEFF);
       }},
      {"resource data larger than the image",
       [](std::string* b, size_t, size_t entry) { Put<uint32_t>(b, entry, 0x7FFFFFF0u); }},
      {"resource header larger than the image",
       [](std::string* b, size_t, size_t entry) { Put<uint32_t>(b, entry + 4, 0xFFFFFFF0u); }},
      {"version root longer than its resource",
       [](std::string* b, size_t node, size_t) { Put<uint16_t>(b, node, 0xFFFF); }},
  };
  for (const Damage& damage : damages) {
    // Each case starts from an undamaged copy, so a refusal comes from that one damage.
    std::string bytes = original;
    damage.apply(&bytes, versionNode, entryHeader);
    EXPECT_EQ(0u, VersionSizeOf(bytes)) << damage.what;
  }
}

TEST_F(DamagedLibrary_layer, AVersionRootTooShortForItsKeyAnswersNoQuery) {
  std::string bytes = original;
  // Of 12 bytes, 6 go to the fields before the key, which leaves room for three of its 15 letters.
  // The size is still answered, as twice the root's length: 2 * 12 = 24.
  Put<uint16_t>(&bytes, versionNode, 12);
  DWORD size = VersionSizeOf(bytes);
  ASSERT_EQ(24u, size);
  std::vector<BYTE> block(size);
  // Reads the file that VersionSizeOf has just written, so no other call to it may come between.
  ASSERT_TRUE(GetFileVersionInfoA(dir.Win("damaged.dll").c_str(), 0, size, block.data()));
  void* value = nullptr;
  UINT length = 0;
  EXPECT_FALSE(VerQueryValueA(block.data(), "\\", &value, &length));
  EXPECT_EQ(nullptr, value);
}

}  // namespace
